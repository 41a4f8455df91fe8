#pragma once
// Registration of the icons compiled into the widget library.

// Registers the embedded icons; safe to call more than once.
void registerAppResources();
