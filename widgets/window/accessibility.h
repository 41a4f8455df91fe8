#pragma once
// The main window for screen reader users and keyboard users: accessible names and
// descriptions of every field, spoken table rows, keyboard paths to every function and
// transfers that announce themselves. The pieces find their widgets by object name.

class QMainWindow;
class QWidget;
class TransferEngine;

// Attaches everything to the window once its widgets, tables and cell editors exist.
void installAccessibility(QMainWindow *window, TransferEngine *engine);

// Re-texts names, descriptions and row sentences after a language switch.
void retextAccessibility(QWidget *window);
