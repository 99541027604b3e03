// "Kopier" through the browser's clipboard: a window's lines as plain and as
// formatted text in the core's two forms, or a picture as PNG. What was put
// there last is kept for the page's own checks.
import type { ZorvelModule } from "./core";
import { announce, messageBox } from "./dom";

export type Copied = { kind: "text"; lines: string[] } | { kind: "picture"; width: number; height: number } | null;

let last: Copied = null;

export function lastCopied(): Copied {
  return last;
}

async function put(item: ClipboardItem): Promise<boolean> {
  try {
    await navigator.clipboard.write([item]);
    announce("Kopieret til klippebordet.");
    return true;
  } catch (error) {
    await messageBox(`Klippebordet kunne ikke bruges.\n${String(error)}`, "Zorvel");
    return false;
  }
}

export async function copyLines(core: ZorvelModule, lines: string[]): Promise<boolean> {
  const html = new Blob([core.clipboardHtml(lines)], { type: "text/html" });
  const plain = new Blob([core.clipboardPlainText(lines)], { type: "text/plain" });
  const ok = await put(new ClipboardItem({ "text/html": html, "text/plain": plain }));
  if (ok) last = { kind: "text", lines: [...lines] };
  return ok;
}

export async function copyPicture(canvas: HTMLCanvasElement): Promise<boolean> {
  // The item takes the PNG as a promise, so the write starts within the
  // click that asked for it.
  const png = new Promise<Blob>((resolve, reject) =>
    canvas.toBlob((blob) => (blob === null ? reject(new Error("Billedet kunne ikke laves.")) : resolve(blob)), "image/png"),
  );
  const ok = await put(new ClipboardItem({ "image/png": png }));
  if (ok) last = { kind: "picture", width: canvas.width, height: canvas.height };
  return ok;
}
