#!/usr/bin/env python3
"""Whether the caption banner is drawn whole in a screenshot of weston with the program's
window, decorated by Qt itself. Qt's decoration centres the title over the bar and clips it
where its buttons begin, 77 pixels from the bar's right end. The window is found by the
instructions' yellow box, which stands 80 + 1 pixels right of the client area and 16 + 1
below it; the decoration's frame is 3 pixels wide and its bar 30 pixels high.
Usage: wayland_caption.py SCREENSHOT WIDTH HEIGHT"""
import subprocess
import sys

BLANK = 4  # pixels: a blank of the decoration's 14-pixel font, less its rounding

shot, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
raw = subprocess.run(["convert", shot, "-depth", "8", "rgb:-"], check=True,
                     capture_output=True).stdout


def pixel(x, y):
    i = 3 * (y * width + x)
    return tuple(raw[i:i + 3])


memo = next(((x, y) for y in range(height) for x in range(width)
             if pixel(x, y) == (255, 255, 0)), None)
if memo is None:
    sys.exit("FAIL: no window with the instructions in the screenshot")
left, top = memo[0] - 84, memo[1] - 47
background = pixel(left + 5, top + 4)  # above the title and the buttons
right = left
while right + 1 < width and pixel(right + 1, top + 4) == background:
    right += 1
clip = right + 1 - 77
dark = [x for x in range(left + 3, clip + 1)
        if any(sum(pixel(x, y)) < sum(background) - 120 for y in range(top + 3, top + 28))]
if not dark:
    sys.exit("FAIL: no caption drawn in the bar")
reach = (dark[-1] - left) / (right + 1 - left)
print(f"bar {left}..{right}, title clipped at {clip}, text {dark[0]}..{dark[-1]} ({reach:.2f})")
# A notice cut at the clip ends at it, or less than a blank before it where the cut fell
# between two letters; the banner's blanks are counted to leave more room than that.
if dark[-1] > clip - BLANK:
    sys.exit("FAIL: the notice is cut where the decoration's buttons begin")
if reach < 0.6:
    sys.exit("FAIL: the notice ends short of the bar's right part")
