// The steps of the program's zoom, in per cent of the normal size, and the
// room a picture is laid out in at a zoom.
#pragma once

constexpr int NormalZoom = 100;
constexpr int SmallestZoom = 50;
constexpr int LargestZoom = 400;

// The next step up or down from `percent`; the ends stay where they are.
int ZoomStepIn(int percent);
int ZoomStepOut(int percent);
// A remembered or asked-for zoom as one of the steps: the nearest, so a
// value from an older or edited settings file still gives a zoom on offer.
int NearestZoomStep(int percent);

// The length, in the picture's own units, of a picture shown `shown` pixels
// long at `percent`: the shown length divided by the zoom, but when zoomed
// in never less than `least` units, nor less than it had at 100 % when that
// was less; the picture then scrolls instead of being squeezed.
int ZoomedPictureLength(int shown, int percent, int least);

// The zoom a dialog takes when the program's zoom is `percent`: that zoom,
// but never less than 100 % (a dialog's text stays readable when the views
// are zoomed out), and less where the dialog, `width` x `height` at
// `percent`, would not fit a room of `roomWidth` x `roomHeight`.
int FittingDialogZoom(int percent, int width, int height, int roomWidth, int roomHeight);

// The zoom a picture is drawn at when the program's zoom is `percent` and
// its view is `viewWidth` x `viewHeight`: zoomed in, no more than leaves the
// picture its `leastWidth` x `leastHeight` units inside the view, so it is
// drawn for the room it has rather than cut; never less than 100 % then.
int FittingPictureZoom(int percent, int viewWidth, int viewHeight, int leastWidth, int leastHeight);
