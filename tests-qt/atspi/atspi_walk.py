#!/usr/bin/python3
"""Uses the window as a screen reader does, through AT-SPI.

Walks the tree of each tab and reads names, roles, states and values; finds the recipe
through the search, flips a cart button, adds the recipe to a collection and hears the alert;
moves the cooking-time slider through the value interface; reads an object held from before
the tree changed; and types into the order form with real keystrokes: an ordinary field is
heard as it changes, a card number is read back through the text interface but carried by
no event. Run inside a display with the accessibility bus (see
run-atspi-walk.sh): atspi_walk.py DISHFOLIO_BINARY
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 10.0
# The platform's own words for its view classes: a person never hears them.
INTERNAL_KINDS = {
    "view", "window", "label", "button", "barButton", "tab", "tabBar", "navigationBar",
    "textField", "searchBar", "slider", "image", "table", "cell", "scrollView", "alert",
    "datePicker",
}


class Failure(Exception):
    pass


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls until probe() answers something true; fails naming what was awaited."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            found = probe()
        except GLib.Error:
            found = None  # the tree changed under the probe: look again
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"waited {timeout:.0f} s for {what}")
        time.sleep(0.05)


def children(node):
    return [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c is not None]


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def find(root, role, name):
    for node in walk(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find_shown(root, role, name):
    node = find(root, role, name)
    return node if node is not None and showing(node) else None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{node.getRoleName()} {node.name!r} has no press action, only {names}")
    action.doAction(names.index("Press"))


class Events:
    """The events the application sends, as a screen reader hears them."""

    def __init__(self):
        self.heard = []
        # Qt sends value changes only to those who ask for them by their full name.
        self.types = ["object:state-changed", "object:property-change",
                      "object:property-change:accessible-value", "object:text-changed",
                      "object:text-caret-moved", "focus:"]
        pyatspi.Registry.registerEventListener(self.hear, *self.types)

    def hear(self, event):
        try:
            source = (event.source.getRoleName(), event.source.name)
        except GLib.Error:
            source = ("", "")
        self.heard.append((event.type, *source, str(event.any_data)))

    def has(self, kind, role, name):
        return any(t.startswith(kind) and r == role and n == name for t, r, n, _ in self.heard)

    def carrying(self, text):
        return [event for event in self.heard if text in event[3]]


def read_everything(frame, tab):
    """Reads what a screen reader reads of each element; fails on an internal word."""
    count = 0
    for node in walk(frame):
        role, name, description = node.getRoleName(), node.name, node.description
        states = node.getState().getStates()
        for said in (name, description):
            if said in INTERNAL_KINDS:
                raise Failure(f"on the {tab} tab, a {role} is described by the internal kind {said!r}")
        if role in ("push button", "page tab", "list item", "slider", "text") and not name:
            raise Failure(f"on the {tab} tab, a {role} has no name (states {states})")
        try:
            value = node.queryValue()
            value.currentValue, value.minimumValue, value.maximumValue
        except NotImplementedError:
            pass
        count += 1
    return count


def scroll_to(frame, role, name):
    """Pages the shown lists down, as a screen reader user would, until the element is made."""
    for _ in range(20):
        pump()
        found = find_shown(frame, role, name)
        if found is not None:
            return found
        for node in walk(frame):
            if node.getRoleName() == "list" and showing(node):
                action = node.queryAction()
                names = [action.getName(i) for i in range(action.nActions)]
                if "Scroll Down" in names:
                    action.doAction(names.index("Scroll Down"))
        time.sleep(0.05)
    raise Failure(f"paging down the lists never showed the {role} {name!r}")


def type_into(frame, name, text):
    """Focuses the field and types the text as keystrokes; answers the field once it holds it."""
    field = scroll_to(frame, "text", name)
    field.queryAction().doAction(0)
    wait_for(f"the field {name} to take the focus",
             lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
    box = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, "abs")
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)
    wait_for(f"the field {name} to hold what was typed",
             lambda: field.queryText().getText(0, -1) == text)
    return field


def names_of(node):
    return [c.name for c in children(node)]


def run(binary):
    events = Events()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    app = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        application = wait_for("the dishfolio application on the accessibility bus", lambda: next(
            (a for a in children(desktop) if a.name == "dishfolio"), None), timeout=20)
        frame = wait_for("the Dishfolio window", lambda: find(application, "frame", "Dishfolio"))

        tabs = wait_for("four tabs", lambda: [n for n in walk(frame) if n.getRoleName() == "page tab"])
        if [t.name for t in tabs] != ["Week", "Dishfolios", "Search", "Cart"]:
            raise Failure(f"tabs read {[t.name for t in tabs]}")

        # Each tab's tree, read whole.
        for tab in tabs:
            press(tab)
            wait_for(f"the {tab.name} tab to be selected",
                     lambda: tab.getState().contains(pyatspi.STATE_SELECTED))
            read_everything(frame, tab.name)
            if tab.name == "Week":
                monday = wait_for("Monday's tiles", lambda: find_shown(frame, "panel", "Monday"))
                if names_of(monday) != ["Breakfast", "Lunch", "Dinner"]:
                    raise Failure(f"Monday reads {names_of(monday)}")

        # An object held from before the tree changed still answers.
        if monday.name != "Monday" or showing(monday):
            raise Failure(f"the Monday tile held from the Week tab reads {monday.name!r}, "
                          f"showing {showing(monday)}")

        # The search, a recipe, its cart button, the collection and the alert.
        search = next(t for t in tabs if t.name == "Search")
        press(search)
        bar = wait_for("the Search navigation bar", lambda: find_shown(frame, "tool bar", "Navigation bar"))
        press(wait_for("the Search button", lambda: find_shown(bar, "push button", "Search")))
        press(wait_for("the result Scrambled eggs", lambda: find_shown(frame, "list item", "Scrambled eggs")))
        egg = wait_for("the row Egg (2)", lambda: find_shown(frame, "list item", "Egg (2)"))
        cart = wait_for("its cart button", lambda: find(egg, "push button", "Cart"))
        if cart.description != "Not in cart":
            raise Failure(f"the cart button of an ingredient not in the cart says {cart.description!r}")
        press(cart)
        wait_for("the cart button to say In cart", lambda: cart.description == "In cart")
        wait_for("the event that the cart button changed",
                 lambda: events.has("object:property-change:accessible-description", "push button", "Cart"))
        press(wait_for("Add to Dishfolio", lambda: find_shown(frame, "push button", "Add to Dishfolio")))
        press(wait_for("the collection Favorite Foods", lambda: find_shown(frame, "list item", "Favorite Foods")))
        wait_for("the alert to be announced",
                 lambda: events.has("object:state-changed:showing", "alert", "Added to Dishfolio"))
        alert = find_shown(frame, "alert", "Added to Dishfolio")
        press(wait_for("the alert's OK", lambda: find_shown(alert, "push button", "OK")))
        wait_for("the alert to go", lambda: find_shown(frame, "alert", "Added to Dishfolio") is None)

        # The slider, moved through the value interface, and a field taking the focus.
        press(search)
        slider = wait_for("the cooking time slider", lambda: find_shown(frame, "slider", "Cooking time"))
        value = slider.queryValue()
        value.currentValue = 45
        wait_for("the slider at 45", lambda: abs(value.currentValue - 45) < 1e-6)
        wait_for("the row to say Less than 45 minutes",
                 lambda: find_shown(frame, "list item", "Less than 45 minutes"))
        wait_for("the event that the slider moved",
                 lambda: events.has("object:property-change:accessible-value", "slider", "Cooking time"))
        field = wait_for("the search field", lambda: find_shown(frame, "text", "Search recipes"))
        field.queryAction().doAction(0)
        wait_for("the search field to be announced as focused",
                 lambda: events.has("focus:", "text", "Search recipes"))
        if not field.getState().contains(pyatspi.STATE_FOCUSED):
            raise Failure("the search field was announced as focused but is not")

        # Real keystrokes into the order form, at the window under the pointer.
        press(next(t for t in tabs if t.name == "Cart"))
        press(wait_for("Checkout", lambda: find_shown(frame, "push button", "Checkout")))
        type_into(frame, "City", "Springfield")
        wait_for("the City field's change to be heard", lambda: events.carrying("Springfield"))
        digits = "4111111111111111"
        card = type_into(frame, "Card Number", digits)
        time.sleep(0.2)
        pump()
        leaked = [e for e in events.heard if digits[:4] in e[3]]
        if leaked:
            raise Failure(f"an event carried the card number: {leaked[0][0]}")
        wait_for("the card number's caret moves to be heard",
                 lambda: events.has("object:text-caret-moved", "text", "Card Number"))
        if card.queryText().getText(0, -1) != digits:
            raise Failure("the card number field does not read back what was typed")
    finally:
        app.terminate()
        try:
            app.wait(5)
        except subprocess.TimeoutExpired:
            app.kill()


def main():
    if len(sys.argv) != 2:
        print("usage: atspi_walk.py DISHFOLIO_BINARY", file=sys.stderr)
        return 2
    try:
        run(sys.argv[1])
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    print("the window reads and works through AT-SPI")
    return 0


if __name__ == "__main__":
    sys.exit(main())
