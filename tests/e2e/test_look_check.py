"""The look check itself, on made-up pictures: no Wine needed."""
import unittest

from look import Image, off_screen, problems, unlit_texts

GREY, BLACK = b"\xf0\xf0\xf0", b"\x00\x00\x00"
DARK_FACE, DIM_TEXT, BORDER = b"\x20\x20\x20", b"\x96\x96\x96", b"\x82\x82\x82"


def picture(width, height, inked=(), ground=GREY, ink=BLACK):
    """A `ground` picture with an `ink` pixel at each (x, y) of `inked`."""
    pixels = bytearray(ground * (width * height))
    for x, y in inked:
        pixels[(y * width + x) * 3:(y * width + x) * 3 + 3] = ink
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

    def test_of_a_window_taller_than_the_screen_what_is_on_it(self):
        top = label("top", [0, 0, 20, 10], [0, 0, 17, 10])
        cut = label("cut", [0, 12, 20, 22], [0, 12, 18, 20])  # its ink lies below the edge
        under = label("under", [0, 18, 20, 28], [0, 18, 18, 26])
        on_screen = picture(30, 15, [(2, 2)])  # the top 15 rows of a 30-row window
        unseen = off_screen(on_screen, [top, cut], window_height=30)
        self.assertEqual(unseen, [cut])
        self.assertEqual(problems(on_screen, [top, cut], unseen=unseen), [])
        self.assertEqual(problems(on_screen, [top, cut, under], unseen=[cut, under]),
                         ["'cut' and 'under' overlap"])
        self.assertEqual(off_screen(picture(30, 30), [top, cut], window_height=30), [])

    def test_in_a_dark_look_which_texts_are_not_light(self):
        first = label("first", [0, 0, 20, 10], [0, 0, 17, 10])
        button = {"class": "Button", "text": "OK", "rect": [0, 12, 20, 24]}
        box = {"class": "Edit", "text": "typed", "rect": [22, 0, 30, 10]}
        controls = [first, button, box]
        # The button's border, (0, 12), is drawn light; its text goes in its middle.
        cases = [
            ("light texts", [(2, 2), (10, 18)], DIM_TEXT, []),
            ("texts as dark as the borders", [(2, 2), (10, 18)], BORDER,
             ["Static 'first' at [0, 0, 20, 10] has no light text",
              "Button 'OK' at [0, 12, 20, 24] has no light text"]),
            ("a light border round a dark text", [(2, 2), (0, 12)], DIM_TEXT,
             ["Button 'OK' at [0, 12, 20, 24] has no light text"]),
        ]
        for what, inked, ink, expected in cases:
            with self.subTest(what):
                image = picture(30, 30, inked, ground=DARK_FACE, ink=ink)
                self.assertEqual(unlit_texts(image, controls), expected)
        self.assertEqual(unlit_texts(picture(30, 30, ground=DARK_FACE), controls, unseen=[first, button]), [])


if __name__ == "__main__":
    unittest.main()
