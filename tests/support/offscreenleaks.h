#pragma once
// Qt's offscreen platform plug-in never frees its screen objects; LeakSanitizer is told to
// ignore those allocations so that it reports only the program's own leaks. Included once
// by each test program that runs a GUI application there.

extern "C" __attribute__((used)) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QScreen::QScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n"
           "leak:QPlatformCursor::QPlatformCursor\n"
           "leak:QObject::QObject\n";
}

// Keeps the list of used suppressions out of the test output.
extern "C" __attribute__((used)) const char *__lsan_default_options()
{
    return "print_suppressions=0";
}
