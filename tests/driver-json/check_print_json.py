#!/usr/bin/python3
"""The driver's `print --json` on a tour of the app's screens: each print is checked against
the schema in docs/ and against the text print of the same screen, line by line.
    check_print_json.py DRIVER SCHEMA"""
import json
import subprocess
import sys

import jsonschema

TOUR = """
print --json
print
tab Week
tap #edit
print --json
print
tap #edit
tab Dishfolios
row 0 0
print --json
print
tab Search
tap "Search recipes"
type "egg"
return
tap #search
row 0 0
print --json
print
tap "Add to Dishfolio"
row 0 0
print --json
print
alert OK
tab Cart
tap #checkout
tap #zip
type "12345"
tap #cardNumber
type "4111111111111111"
print --json
print
tap #time
print --json
print
"""


def quoted(text):
    out = '"'
    for c in text:
        if c in '"\\':
            out += "\\" + c
        elif c == "\n":
            out += "\\n"
        elif c == "\t":
            out += "\\t"
        elif ord(c) < 0x20 or ord(c) == 0x7F:
            out += "\\u%04X" % ord(c)
        else:
            out += c
    return out + '"'


def joined(parts):
    return ", ".join(parts) if parts else "none"


def bar_items(items):
    parts = []
    for item in items:
        part = quoted(item["label"]) if item["label"] is not None else "(no label)"
        part += "" if item["enabled"] else " [disabled]"
        part += " #" + item["identifier"] if item["identifier"] else ""
        parts.append(part)
    return joined(parts)


def view_line(view):
    line = view["kind"]
    if view["name"] is not None:
        line += " " + quoted(view["name"])
    if view["text"] is not None:
        line += " text " + quoted(view["text"])
    if view["image"] is not None:
        line += " image " + quoted(view["image"])
    if view["accessory"] is not None:
        line += " accessory " + view["accessory"]
    flags = view["states"] + ["animating " + quoted(k) for k in view["animating"]]
    if flags:
        line += " [" + ", ".join(flags) + "]"
    if view["identifier"] is not None:
        line += " #" + view["identifier"]
    return line


def tree_lines(view, depth, out):
    out.append("  " * depth + view_line(view))
    for child in view["children"]:
        tree_lines(child, depth + 1, out)


def text_print(screen):
    """The text print the JSON stands for; a title view's own line is left as a wildcard."""
    lines = []
    for bar in screen["navigation"]:
        title = quoted(bar["title"]) if bar["title"] is not None else None
        back = quoted(bar["back"]) if bar["back"] is not None else "none"
        lines.append((title, "; back: %s; left: %s; right: %s" % (
            back, bar_items(bar["left"]), bar_items(bar["right"]))))
    if screen["tabs"] is not None:
        lines.append("tabs: " + joined(
            [quoted(t["title"]) + (" [selected]" if t["selected"] else "") for t in screen["tabs"]]))
    for alert in screen["alerts"]:
        line = "alert: " + (quoted(alert["title"]) if alert["title"] is not None else "none")
        if alert["message"] is not None:
            line += "; message: " + quoted(alert["message"])
        lines.append(line + "; buttons: " + joined([quoted(b) for b in alert["buttons"]]))
    for window in screen["windows"]:
        tree = []
        tree_lines(window, 0, tree)
        lines += tree
    return lines


def same(expected, actual):
    if isinstance(expected, tuple):
        title, rest = expected
        head = "navigation: " + title if title is not None else "navigation: "
        return actual.startswith(head) and actual.endswith(rest)
    return expected == actual


def main():
    driver, schema_path = sys.argv[1:3]
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    run = subprocess.run([driver], input=TOUR, capture_output=True, text=True, check=False)
    if run.returncode != 0:
        sys.exit("the tour failed: " + run.stderr[-2000:])
    lines = run.stderr.split("\n")
    screens = 0
    i = 0
    while i < len(lines):
        if not lines[i].startswith("{"):
            i += 1
            continue
        screen = json.loads(lines[i])
        jsonschema.validate(screen, schema)
        expected = text_print(screen)
        actual = lines[i + 1:i + 1 + len(expected)]
        for n, (e, a) in enumerate(zip(expected, actual)):
            if not same(e, a):
                sys.exit("screen %d, line %d: the JSON says %r, the print %r" % (screens, n, e, a))
        following = lines[i + 1 + len(expected)] if i + 1 + len(expected) < len(lines) else ""
        if len(actual) < len(expected) or not (following == "" or following.startswith("{")):
            sys.exit("screen %d: the print has other lines than the JSON" % screens)
        if "4111" in lines[i]:
            sys.exit("screen %d: the JSON holds the card number" % screens)
        screens += 1
        i += 1 + len(expected)
    if screens != 7:
        sys.exit("%d screens printed as JSON, not 7" % screens)
    print("print --json: %d screens match the schema and the text print" % screens)


main()
