"""What a look test checks in a window's screenshot: every control that shows text or a
picture has been painted (its rectangle is not one colour), and no control's text runs
into another control. The controls' rectangles come from controls_probe.exe (see
tests/tools/controls_probe.cpp), in the window's client area, which is the X window."""
from collections import namedtuple

Image = namedtuple("Image", "width height rgb")

# Labels, buttons and check boxes with a text show it; text boxes and lists may be blank.
_SHOWING = {"static", "button"}


def _solid(image, rect):
    left, top, right, bottom = (max(0, rect[0]), max(0, rect[1]),
                                min(image.width, rect[2]), min(image.height, rect[3]))
    if left >= right or top >= bottom:
        return False
    first = image.rgb[(top * image.width + left) * 3:(top * image.width + left) * 3 + 3]
    row = first * (right - left)
    return all(image.rgb[(y * image.width + left) * 3:(y * image.width + right) * 3] == row
               for y in range(top, bottom))


def _intersect(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def _painted(control):
    """Where a control paints: its text within its box, or the whole box."""
    box = control["rect"]
    text = control.get("text_rect")
    if text is None:
        return box
    return [max(box[0], text[0]), max(box[1], text[1]), min(box[2], text[2]), min(box[3], text[3])]


def off_screen(image, controls, window_height):
    """The controls the image cannot judge by their paint: those reaching below its last
    row, when it holds only the on-screen rows of a window taller than that."""
    if image.height >= window_height:
        return []
    return [c for c in controls if c.get("visible", True) and c["rect"][3] > image.height]


def problems(image, controls, touching=(), unseen=()):
    """What is wrong with the look, as sentences; [] when nothing is. `touching`: pairs of
    texts the design lets overlap; `unseen`: controls not judged by their paint (see
    off_screen), though still by where their texts lie."""
    found = []
    shown = [c for c in controls if c.get("visible", True)]
    for control in shown:
        showing = control.get("picture") or (control["class"].lower() in _SHOWING and control["text"])
        if showing and control not in unseen and _solid(image, control["rect"]):
            found.append(f"{control['class']} {control['text']!r} at {control['rect']} is one colour")
    allowed = {frozenset(pair) for pair in touching}
    # An empty label paints nothing but its background.
    shown = [c for c in shown if c["text"] or c.get("picture") or c["class"].lower() != "static"]
    for i, one in enumerate(shown):
        for other in shown[i + 1:]:
            if "text_rect" not in one and "text_rect" not in other:
                continue
            if frozenset((one["text"], other["text"])) in allowed:
                continue
            if _intersect(_painted(one), _painted(other)):
                found.append(f"{one['text']!r} and {other['text']!r} overlap")
    return found


# A dark look's texts, greyed ones too, are lighter than this grey level (0..255); its
# borders and faces are darker.
_LIGHT = 140


def _lit(image, rect):
    """True when some pixel of the rectangle is light."""
    left, top, right, bottom = (max(0, rect[0]), max(0, rect[1]),
                                min(image.width, rect[2]), min(image.height, rect[3]))
    for y in range(top, bottom):
        row = image.rgb[(y * image.width + left) * 3:(y * image.width + right) * 3]
        if any(r * 299 + g * 587 + b * 114 >= _LIGHT * 1000
               for r, g, b in zip(row[0::3], row[1::3], row[2::3])):
            return True
    return False


def _text_area(control):
    """Where a control's text lies: its measured text, or the middle of a button, away
    from its border and focus rectangle, which a dark look draws light."""
    if "text_rect" in control:
        return _painted(control)
    left, top, right, bottom = control["rect"]
    width, height = right - left, bottom - top
    return [left + width // 4, top + height // 3, right - width // 4, bottom - height // 3]


def unlit_texts(image, controls, unseen=()):
    """The texts of a window in a dark look that are not light, as sentences: a label's,
    check box's or button's text area with no light pixel. Text boxes and lists may be
    blank and are left out, as are the `unseen` controls (see off_screen)."""
    return [f"{c['class']} {c['text']!r} at {c['rect']} has no light text"
            for c in controls
            if c.get("visible", True) and c["text"] and c not in unseen
            and c["class"].lower() in _SHOWING and not _lit(image, _text_area(c))]

