#pragma once

class PhoneWindow;

// The painted tree is invisible to screen readers unless the window says what is there: each
// element of the platform's accessible tree (src/platform/accessibility/) is an accessible
// object that reads the view's accessibility description (role, name, value, states), with a
// press action that taps its centre, a slider's value interface and a field's text interface.
// An object lives as long as its view; the line edit over a field being edited is no object.

// Makes Qt ask us for the window's accessible object; call once, before the window is shown.
void installAccessibility();
// After the tree may have changed: sends the events of what changed (focus, names, values,
// selection, states, alerts, elements that came or went), and forgets freed views.
void notifyAccessibilityChanged(PhoneWindow& window);
