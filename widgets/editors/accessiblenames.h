#pragma once
// What a screen reader says for each field of the main window's five tabs: a name of its
// own (the field's visible label, made unique where one label serves two fields), a short
// description where the label does not give the unit or range, and the label as the
// field's buddy. Widgets are found by object name under a root widget, so the names do not
// depend on how the window's classes and forms are split.

class QWidget;

// Applies names, descriptions and buddies to the widgets found under root. Runs again after
// a language switch (the texts go through the translator) and after the band limits change.
void applyAccessibleNames(QWidget *root);
