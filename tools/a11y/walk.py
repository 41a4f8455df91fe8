#!/usr/bin/python3
"""Reads the running program over AT-SPI as a screen reader does and prints, tab by tab,
each widget's role, name, value and description; then walks the tabs with Ctrl+Tab and
a few fields with Tab and prints where the focus lands. Exit status 1 when an interactive
widget has no name of its own: empty, equal to its value or to its group box's title, or
shared within its tab."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

LANGUAGE = sys.argv[1] if len(sys.argv) > 1 else "ENGLISH"
TITLE = "KQ83_V1.01"
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_PAGE_TAB,
}
problems = []
focus_log = []


def find_frame(timeout=15.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == TITLE:
                    return window
        pump(0.3)  # the desktop's list of programs follows the bus's events
    desktop = pyatspi.Registry.getDesktop(0)
    seen = [(app.name, [w.name for w in app if w is not None]) for app in desktop if app is not None]
    print(f"a11y-check: the program's window did not appear on the accessibility bus (seen: {seen})",
          file=sys.stderr)
    sys.exit(3)


def find(node, role):
    if node.getRole() == role:
        return node
    for child in node:
        if child is not None:
            found = find(child, role)
            if found is not None:
                return found
    return None


def value_of(node):
    """The value a screen reader reads after the name: entered text, selected item, number."""
    role = node.getRole()
    if role == pyatspi.ROLE_COMBO_BOX:
        # The entry selected in the box's list (Qt keeps it selected while the list is closed).
        for child in node:
            if child is None:
                continue
            for item in child:
                if item is not None and item.getState().contains(pyatspi.STATE_SELECTED):
                    return item.name
        return ""
    try:
        text = node.queryText()
        return text.getText(0, -1)
    except NotImplementedError:
        pass
    try:
        return str(node.queryValue().currentValue)
    except NotImplementedError:
        return ""


def describe(node):
    role = node.getRoleName()
    value = value_of(node)
    line = f"{role}: {node.name!r}"
    if value:
        line += f" = {value!r}"
    if node.description:
        line += f" ({node.description})"
    states = node.getState()
    if not states.contains(pyatspi.STATE_ENABLED):
        line += " [disabled]"
    return line, value


def walk(node, depth, tab_names, out, group=""):
    if node is None:
        return
    states = node.getState()
    if not states.contains(pyatspi.STATE_VISIBLE):
        return
    role = node.getRole()
    line, value = describe(node)
    out.append("  " * depth + line)
    if role in INTERACTIVE:
        name = node.name.strip()
        if not name:
            problems.append(f"{line}: no name")
        elif value and name == value.strip():
            problems.append(f"{line}: named only by its value")
        elif group and name == group:
            problems.append(f"{line}: named only by its group box")
        tab_names.setdefault(name, []).append(line)
    if role in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE):
        table = node.queryTable()
        for row in range(min(table.nRows, 4)):
            cell = table.getAccessibleAt(row, min(1, table.nColumns - 1))
            out.append("  " * (depth + 1) + f"row {row}: {cell.name!r}")
        out.append("  " * (depth + 1) + f"... {table.nRows} rows")
        return
    if role == pyatspi.ROLE_COMBO_BOX:
        return
    if role == pyatspi.ROLE_PANEL and node.name.strip():
        group = node.name.strip()
    for child in node:
        walk(child, depth + 1, tab_names, out, group)


def select_tab(tab):
    action = tab.queryAction()
    action.doAction(0)


def pump(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def on_focus(event):
    if event.detail1:
        source = event.source
        try:
            focus_log.append(describe(source)[0])
        except Exception:  # the object may be gone already
            pass


announcements = []


def on_announcement(event):
    try:
        source = event.source
        what = event.type.split(":")[-1] or event.type
        text = source.description if "description" in what else source.name
        if "value" in what:
            text = f"{source.name}: {source.queryValue().currentValue:g} of {source.queryValue().maximumValue:g}"
        announcements.append(f"{source.getRoleName()} {what}: {text!r}")
    except Exception:  # the object may be gone already
        pass


ANNOUNCEMENT_EVENTS = ["object:property-change:accessible-name",
                       "object:property-change:accessible-description",
                       "object:property-change:accessible-value", "object:value-changed"]


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=False)


def last_focus(keys, wait=0.8):
    focus_log.clear()
    key(*keys)
    pump(wait)
    return focus_log[-1] if focus_log else "(no focus event)"


def main():
    frame = find_frame()
    print(f"==== {LANGUAGE}: window {frame.name!r}")
    tabs = find(frame, pyatspi.ROLE_PAGE_TAB_LIST)
    if tabs is None:
        sys.exit("a11y-check: no tab list found")
    page_tabs = [tab for tab in tabs if tab is not None and tab.getRole() == pyatspi.ROLE_PAGE_TAB]
    for index, tab in enumerate(page_tabs):
        select_tab(tab)
        time.sleep(0.6)
        page = None
        # The shown page: the stacked widget's only visible child.
        stack = tabs.parent
        for child in stack:
            if child is not None and child.getRole() != pyatspi.ROLE_PAGE_TAB_LIST:
                for candidate in child if child.childCount else []:
                    if candidate is not None and candidate.getState().contains(pyatspi.STATE_SHOWING):
                        page = candidate
        print(f"\n--- tab {index + 1}: {tab.name!r}")
        out = []
        names = {}
        walk(page, 1, names, out)
        print("\n".join(out))
        for name, lines in names.items():
            if len(lines) > 1:
                problems.append(f"tab {tab.name!r}: {len(lines)} widgets named {name!r}")

    # Keyboard: Ctrl+Tab through the tabs, then Tab through the first fields of the tab.
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    select_tab(page_tabs[0])
    for _ in range(20):  # until the window has the keyboard focus
        subprocess.run(["xdotool", "search", "--name", f"^{TITLE}$", "windowactivate", "--sync"],
                       check=False, stderr=subprocess.DEVNULL)
        if last_focus(["Tab"], 0.5) != "(no focus event)":
            break
    select_tab(page_tabs[0])
    pump(0.5)
    print("\n--- keyboard")
    for _ in page_tabs:
        print(f"Ctrl+Tab -> {last_focus(['ctrl+Tab'])}")
        for _ in range(3):
            print(f"   Tab -> {last_focus(['Tab'], 0.4)}")
    print(f"Ctrl+Shift+Tab -> {last_focus(['ctrl+shift+Tab'])}")

    # The channel table: its actions menu on the menu key and Shift+F10 (one menu per
    # press: Escape gives the focus back to the table), and Enter on an empty row.
    select_tab(page_tabs[1])
    pump(0.5)
    print(f"Ctrl+Tab -> {last_focus(['ctrl+Tab'])}")
    print(f"Ctrl+Shift+Tab -> {last_focus(['ctrl+shift+Tab'])}")
    print(f"Down -> {last_focus(['Down'])}")
    for keys in (["Menu"], ["shift+F10"]):
        print(f"{keys[0]} -> {last_focus(keys)}")
        print(f"   Down -> {last_focus(['Down'])}")
        print(f"   Escape -> {last_focus(['Escape'])}")
    print(f"Return -> {last_focus(['Return'])}")

    # A read from the simulated radio: the progress window and then the message take the
    # focus; closing the message gives it to the channel table, which now holds channels.
    print(f"Escape -> {last_focus(['Escape'])}")
    for event in ANNOUNCEMENT_EVENTS:
        pyatspi.Registry.registerEventListener(on_announcement, event)
    stop_button = last_focus(['ctrl+r'], 1.0)
    print(f"Ctrl+R -> {stop_button}")
    for _ in range(40):  # until the message after the transfer has the focus
        if focus_log and focus_log[-1] != stop_button:
            break
        pump(0.5)
    print(f"   then -> {focus_log[-1] if focus_log else '(no focus event)'}")
    print(f"   Return -> {last_focus(['Return'], 1.5)}")
    print(f"   Down -> {last_focus(['Down'])}")
    for event in ANNOUNCEMENT_EVENTS:
        pyatspi.Registry.deregisterEventListener(on_announcement, event)
    print("   announced during the read:")
    shown = list(dict.fromkeys(a for a in announcements if a.startswith(("progress bar", "label"))))
    steps = [a for a in shown if "accessible-description" in a or "value" in a]
    for line in shown:
        # The per-percent updates: the first two and the last two.
        if line in steps and 2 <= steps.index(line) < len(steps) - 2:
            if steps.index(line) == 2:
                print(f"      ... {len(steps) - 4} more updates ...")
            continue
        print(f"      {line}")

    if problems:
        print(f"\n{len(problems)} PROBLEM(S):")
        for problem in problems:
            print(f"PROBLEM {problem}")
        return 1
    print(f"\n{LANGUAGE}: every interactive widget has a name of its own")
    return 0


if __name__ == "__main__":
    sys.exit(main())
