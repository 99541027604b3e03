// Replays the core's display lists on the results window's <canvas>: the bar
// chart, its reading line and the trial run's picture. The canvas holds
// devicePixelRatio device pixels per chart pixel, so it stays sharp at any
// zoom; the chart itself is laid out by the core for the room in CSS pixels.
import { cssFont } from "./core";
import type { CanvasBrush, CanvasPen, CoreColor, DisplayOp } from "./core";

export function cssColor(color: CoreColor): string {
  const r = color & 0xff;
  const g = (color >> 8) & 0xff;
  const b = (color >> 16) & 0xff;
  return `rgb(${r}, ${g}, ${b})`;
}

let hatch: CanvasPattern | null = null;
let hatchColor = -1;

function brushStyle(context: CanvasRenderingContext2D, brush: CanvasBrush): string | CanvasPattern {
  if (brush.style !== "diagCross") return cssColor(brush.color);
  if (hatch === null || hatchColor !== brush.color) {
    const tile = document.createElement("canvas");
    tile.width = 8;
    tile.height = 8;
    const t = tile.getContext("2d");
    if (t !== null) {
      t.fillStyle = cssColor(brush.color);
      for (let i = 0; i < 8; ++i) {
        t.fillRect(i, i, 1, 1);
        t.fillRect(7 - i, i, 1, 1);
      }
    }
    hatch = context.createPattern(tile, "repeat");
    hatchColor = brush.color;
  }
  return hatch ?? cssColor(brush.color);
}

// The inverting pen turns every pixel it covers into its opposite, so the
// same line drawn twice leaves the chart as it was.
function withPen(context: CanvasRenderingContext2D, pen: CanvasPen, draw: () => void): void {
  if (pen.style === "clear") return;
  context.save();
  if (pen.mode === "not") {
    context.globalCompositeOperation = "difference";
    context.fillStyle = "#ffffff";
    context.strokeStyle = "#ffffff";
  } else {
    context.fillStyle = cssColor(pen.color);
    context.strokeStyle = cssColor(pen.color);
  }
  draw();
  context.restore();
}

function dashOf(pen: CanvasPen): number[] {
  switch (pen.style) {
    case "dash":
      return [6, 2];
    case "dot":
      return [1, 2];
    case "solid":
    case "clear":
      return [];
  }
}

// A line from (x0, y0) up to, not including, (x1, y1), covering whole pixels.
function line(context: CanvasRenderingContext2D, pen: CanvasPen, x0: number, y0: number, x1: number, y1: number): void {
  withPen(context, pen, () => {
    const w = Math.max(pen.width, 1);
    const dash = dashOf(pen);
    if ((x0 === x1 || y0 === y1) && dash.length === 0) {
      const left = Math.min(x0, x1) + (x1 < x0 ? 1 : 0);
      const top = Math.min(y0, y1) + (y1 < y0 ? 1 : 0);
      const off = Math.floor((w - 1) / 2);
      if (y0 === y1) context.fillRect(left, top - off, Math.abs(x1 - x0), w);
      else context.fillRect(left - off, top, w, Math.abs(y1 - y0));
      return;
    }
    context.lineWidth = w;
    context.setLineDash(dash);
    context.beginPath();
    context.moveTo(x0 + 0.5, y0 + 0.5);
    context.lineTo(x1 + 0.5, y1 + 0.5);
    context.stroke();
  });
}

// On a printed page text stands a fixed number of the page's units high,
// whatever the font's size says.
// A sheet of the page's print as the core laid it out: white, the drawing
// scaled by the printout's mapping and kept inside its area.
export function printedSheet(
  size: { width: number; height: number },
  mapping: { scale: number; width: number; height: number; fontHeight: number },
  operations: DisplayOp[],
): HTMLCanvasElement {
  const canvas = document.createElement("canvas");
  canvas.width = size.width;
  canvas.height = size.height;
  const context = canvas.getContext("2d");
  if (context === null) return canvas;
  context.fillStyle = "#ffffff";
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.scale(mapping.scale, mapping.scale);
  context.beginPath();
  context.rect(0, 0, mapping.width, mapping.height);
  context.clip();
  replay(context, operations, { textPixels: mapping.fontHeight });
  return canvas;
}

export interface ReplayOptions {
  textPixels?: number;
}

export function replay(context: CanvasRenderingContext2D, operations: DisplayOp[], options: ReplayOptions = {}): void {
  let penX = 0;
  let penY = 0;
  for (const op of operations) {
    switch (op.op) {
      case "moveTo":
        penX = op.x;
        penY = op.y;
        break;
      case "lineTo":
        line(context, op.pen, penX, penY, op.x, op.y);
        penX = op.x;
        penY = op.y;
        break;
      case "fillRect":
        if (op.brush.style !== "clear") {
          context.fillStyle = brushStyle(context, op.brush);
          context.fillRect(op.left, op.top, op.right - op.left, op.bottom - op.top);
        }
        break;
      case "rectangle": {
        const w = op.right - op.left;
        const h = op.bottom - op.top;
        if (op.brush.style !== "clear") {
          context.fillStyle = brushStyle(context, op.brush);
          context.fillRect(op.left, op.top, w, h);
        }
        withPen(context, op.pen, () => {
          const p = Math.max(op.pen.width, 1);
          context.fillRect(op.left, op.top, w, p);
          context.fillRect(op.left, op.bottom - p, w, p);
          context.fillRect(op.left, op.top + p, p, h - 2 * p);
          context.fillRect(op.right - p, op.top + p, p, h - 2 * p);
        });
        break;
      }
      case "textOut": {
        context.font = cssFont(op.font, options.textPixels);
        const m = context.measureText(op.text);
        if (op.brush.style === "solid") {
          context.fillStyle = cssColor(op.brush.color);
          context.fillRect(op.x, op.y, Math.round(m.width), Math.round(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent));
        }
        context.fillStyle = cssColor(op.font.color);
        context.textBaseline = "alphabetic";
        context.fillText(op.text, op.x, op.y + m.fontBoundingBoxAscent);
        break;
      }
    }
  }
}

// The <canvas> of the drawing page, sized to its room at the screen's pixel
// ratio; `redraw` runs whenever that room or ratio changes.
export class ChartSurface {
  readonly context: CanvasRenderingContext2D;
  private fixedSize: { width: number; height: number } | null = null;
  private ratioQuery: MediaQueryList | null = null;
  private drawnFor = "";

  constructor(
    readonly canvas: HTMLCanvasElement,
    private readonly redraw: () => void,
  ) {
    const context = canvas.getContext("2d");
    if (context === null) throw new Error("Browseren kan ikke tegne på et lærred.");
    this.context = context;
    // Only a new room or ratio draws again: a redraw would put the reading
    // line back at rest.
    new ResizeObserver(() => {
      if (this.roomKey() !== this.drawnFor) this.redraw();
    }).observe(canvas);
    this.watchRatio();
  }

  private watchRatio(): void {
    this.ratioQuery?.removeEventListener("change", this.ratioChanged);
    this.ratioQuery = window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
    this.ratioQuery.addEventListener("change", this.ratioChanged);
  }

  private readonly ratioChanged = (): void => {
    this.watchRatio();
    this.redraw();
  };

  // For the differential test: the chart laid out for a given room.
  fixSize(width: number, height: number): void {
    this.fixedSize = { width, height };
  }

  private roomKey(): string {
    const { width, height } = this.size();
    return `${width}x${height}@${window.devicePixelRatio}`;
  }

  size(): { width: number; height: number } {
    if (this.fixedSize !== null) return this.fixedSize;
    return { width: Math.max(1, Math.floor(this.canvas.clientWidth)), height: Math.max(1, Math.floor(this.canvas.clientHeight)) };
  }

  // A white page at the current size, ready for a display list.
  begin(): { width: number; height: number } {
    const { width, height } = this.size();
    const ratio = window.devicePixelRatio || 1;
    this.drawnFor = this.roomKey();
    const w = Math.max(1, Math.round(width * ratio));
    const h = Math.max(1, Math.round(height * ratio));
    if (this.canvas.width !== w) this.canvas.width = w;
    if (this.canvas.height !== h) this.canvas.height = h;
    const c = this.context;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.fillStyle = "#ffffff";
    c.fillRect(0, 0, w, h);
    c.setTransform(ratio, 0, 0, ratio, 0, 0);
    return { width, height };
  }
}
