#!/usr/bin/env python3
"""Where the caption's notice ends in a screenshot of an openbox title bar, as a fraction of
the bar's width. The title text is drawn in white on the bar's blue; the window icon and the
buttons are grey, but for the close button's white cross, which stands far to the right.
Columns with white in them, grouped where they are less than GAP pixels apart, are the
title, the notice and the buttons, in that order.
Usage: caption_end.py SCREENSHOT X Y WIDTH HEIGHT (the title bar's rectangle)"""
import subprocess
import sys

GAP = 24

shot, x, y, width, height = sys.argv[1], *map(int, sys.argv[2:6])
raw = subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                      "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
white = [False] * width
for row in range(height):
    for column in range(width):
        r, g, b = raw[3 * (row * width + column):3 * (row * width + column) + 3]
        if min(r, g, b) >= 240:
            white[column] = True
groups = []
for column, lit in enumerate(white):
    if not lit:
        continue
    if groups and column - groups[-1][1] < GAP:
        groups[-1][1] = column
    else:
        groups.append([column, column])
if len(groups) < 2:
    sys.exit(f"FAIL: no title and notice in the bar, white columns in groups {groups}")
print(f"{(groups[1][1] + 1) / width:.3f} {groups}")
