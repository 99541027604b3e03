// The WebAssembly module built from the core, loaded once for the page.
import type { CanvasFont, TextMeasure, ZorvelModule } from "../bindings/zorvel";

export type * from "../bindings/zorvel";

declare global {
  function createZorvel(options?: { wasmBinary?: ArrayBuffer | Uint8Array }): Promise<ZorvelModule>;
}

export function loadCore(): Promise<ZorvelModule> {
  return createZorvel();
}

// The fonts of the core's canvas as the browser names them; "MS Sans Serif"
// falls back to a sans face where the machine has none of that name.
export function cssFont(font: CanvasFont, pixels?: number): string {
  const family = font.name === "Courier New" ? '"Courier New", "Liberation Mono", monospace' : `"${font.name}", "Liberation Sans", Arial, sans-serif`;
  const size = pixels !== undefined ? `${pixels}px` : `${font.size}pt`;
  return `${font.italic ? "italic " : ""}${font.bold ? "bold " : ""}${size} ${family}`;
}

// Text measured with the page's own canvas, in whole CSS pixels.
export function canvasMeasure(): TextMeasure {
  const context = document.createElement("canvas").getContext("2d");
  if (context === null) throw new Error("Browseren kan ikke tegne på et lærred.");
  return {
    width(text: string, font: CanvasFont): number {
      context.font = cssFont(font);
      return Math.round(context.measureText(text).width);
    },
    height(text: string, font: CanvasFont): number {
      context.font = cssFont(font);
      const m = context.measureText(text.length > 0 ? text : "M");
      return Math.round(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
    },
  };
}

// The measure every display list of the page uses; a test may swap in fixed
// metrics so the page's lists can be compared with the core's.
export class SwitchableMeasure implements TextMeasure {
  private current: TextMeasure;
  constructor(initial: TextMeasure) {
    this.current = initial;
  }
  set(measure: TextMeasure): void {
    this.current = measure;
  }
  width(text: string, font: CanvasFont): number {
    return this.current.width(text, font);
  }
  height(text: string, font: CanvasFont): number {
    return this.current.height(text, font);
  }
}
