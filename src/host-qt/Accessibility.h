#pragma once

class PhoneWindow;

// The painted tree is invisible to screen readers unless the window says what is there: each
// visible view that means something (a control, a label, a row, a bar, or any view with an
// accessibility label) is an accessible object with a role from its kind, its accessibility
// label as name, its shown text as value, its state, and a press action that taps its centre.

// Makes Qt ask us for the window's accessible object; call once, before the window is shown.
void installAccessibility();
// After the tree may have changed: tells assistive technology, and forgets freed views.
void notifyAccessibilityChanged(PhoneWindow& window);
