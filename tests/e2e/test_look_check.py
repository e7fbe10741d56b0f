"""The look check itself, on made-up pictures: no Wine needed."""
import unittest

from look import Image, problems

GREY, BLACK = b"\xf0\xf0\xf0", b"\x00\x00\x00"


def picture(width, height, inked=()):
    """A grey picture with a black pixel at each (x, y) of `inked`."""
    pixels = bytearray(GREY * (width * height))
    for x, y in inked:
        pixels[(y * width + x) * 3:(y * width + x) * 3 + 3] = BLACK
    return Image(width, height, bytes(pixels))


def label(text, rect, text_rect):
    return {"class": "Static", "text": text, "rect": rect, "text_rect": text_rect}


class LookCheckTest(unittest.TestCase):
    def test_what_it_finds(self):
        first = label("first", [0, 0, 20, 10], [0, 0, 17, 10])
        second = label("second", [0, 9, 20, 19], [0, 9, 18, 17])
        below = label("second", [0, 12, 20, 22], [0, 12, 18, 20])
        box = {"class": "Edit", "text": "", "rect": [15, 0, 25, 10]}
        empty = {"class": "Static", "text": "", "rect": [0, 0, 30, 30]}
        drawn = {"class": "Static", "text": "", "rect": [0, 0, 30, 30], "picture": True}
        ink = [(2, 2), (2, 14), (20, 5)]
        cases = [
            ("painted and apart", picture(30, 30, ink), [first, below], (), []),
            ("a label not painted", picture(30, 30, [(2, 14)]), [first, below], (),
             ["Static 'first' at [0, 0, 20, 10] is one colour"]),
            ("a picture not painted", picture(30, 30), [drawn], (),
             ["Static '' at [0, 0, 30, 30] is one colour"]),
            ("an empty label neither painted nor in the way", picture(30, 30, ink),
             [first, empty], (), []),
            ("one text's lines reach into the next", picture(30, 30, ink), [first, second], (),
             ["'first' and 'second' overlap"]),
            ("a text runs under a box", picture(30, 30, ink), [first, box], (),
             ["'first' and '' overlap"]),
            ("a pair the design lets touch", picture(30, 30, ink), [first, box], [("first", "")], []),
        ]
        for what, image, controls, touching, expected in cases:
            with self.subTest(what):
                self.assertEqual(problems(image, controls, touching), expected)


if __name__ == "__main__":
    unittest.main()
