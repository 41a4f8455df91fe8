#pragma once
// Qt's offscreen platform plug-in never frees its screen objects; LeakSanitizer is told
// to ignore those allocations in the printing tests, which run a GUI application there.

extern "C" __attribute__((used)) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QScreen::QScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n"
           "leak:QObject::QObject\n";
}

extern "C" __attribute__((used)) const char *__lsan_default_options()
{
    return "print_suppressions=0";
}
