# Prints every object of the Dishfolio application's AT-SPI tree, one a line: role, name,
# description, value and text.
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi


def text_of(obj):
    try:
        text = obj.get_text_iface()
        return text.get_text(0, text.get_character_count()) if text else ""
    except Exception:
        return ""


def value_of(obj):
    try:
        value = obj.get_value_iface()
        return str(value.get_current_value()) if value else ""
    except Exception:
        return ""


def walk(obj, depth, seen):
    if obj is None or depth > 64 or len(seen) > 20000:
        return
    print(" " * depth + f'{obj.get_role_name()} "{obj.get_name()}" '
          f'"{obj.get_description()}" value="{value_of(obj)}" text="{text_of(obj)}"')
    seen.append(obj)
    for i in range(obj.get_child_count()):
        walk(obj.get_child_at_index(i), depth + 1, seen)


desktop = Atspi.get_desktop(0)
apps = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
found = [a for a in apps if a is not None and "dishfolio" in (a.get_name() or "").lower()]
if not found:
    print("no Dishfolio application on the AT-SPI bus:", [a.get_name() for a in apps if a],
          file=sys.stderr)
    sys.exit(1)
for app in found:
    walk(app, 0, [])
