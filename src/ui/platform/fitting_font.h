#pragma once

class QLabel;

// The program's dialogs name the fonts their places were drawn for (Arial, mostly).
// Where a desktop lacks one, fontconfig stands a wider face in for it, and a text that
// filled its place in the named font no longer fits. Texts are never elided; instead
// the label takes the largest pixel size, from its font's own down, at which its whole
// text fits: across for a single line, down the lines it wraps into for a wrapped one.
// Below the smallest readable size it stops and keeps that size.
void FitLabelFont(QLabel& label);

// The size at which FitLabelFont stops shrinking a text.
inline constexpr int kSmallestReadablePixels = 8;
