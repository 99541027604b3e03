// Lesson files and the spreadsheet export: opened from the file chooser, a
// drop on the page or the system's file handler, saved as a download or
// through the browser's save dialog where it has one. The core reads and
// writes them; a damaged file changes nothing and is refused with its
// Danish message.
import type { ExportKind, Lesson, LessonView, OpenResult } from "./core";
import { byId, messageBox, showDialog } from "./dom";

interface SaveFilePickerOptions {
  suggestedName?: string;
  types?: { description: string; accept: Record<string, string[]> }[];
}
interface WritableFile {
  write(data: BlobPart): Promise<void>;
  close(): Promise<void>;
}
interface FileHandle {
  name: string;
  createWritable(): Promise<WritableFile>;
}
interface LaunchParams {
  files: { getFile(): Promise<File> }[];
}
declare global {
  interface Window {
    showSaveFilePicker?: (options: SaveFilePickerOptions) => Promise<FileHandle>;
    launchQueue?: { setConsumer(consumer: (params: LaunchParams) => void): void };
  }
}

const LessonType = { description: "Zorvel-lektion", accept: { "application/x-zorvel": [".zorvel"] } };
const CsvType = { description: "Regneark (CSV)", accept: { "text/csv": [".csv"] } };

export interface LessonHost {
  lesson(): Lesson;
  view(): LessonView;
  opened(result: OpenResult): void;
  saved(): void;
  mayOpen(): boolean;
}

export class LessonFiles {
  private readonly input = byId<HTMLInputElement>("fileInput");
  private currentName = "";
  private handle: FileHandle | null = null;

  constructor(private readonly host: LessonHost) {
    this.input.addEventListener("change", () => {
      const file = this.input.files?.[0];
      this.input.value = "";
      if (file !== undefined) void this.openFile(file);
    });
    document.addEventListener("dragover", (e) => {
      if (e.dataTransfer?.types.includes("Files") === true) e.preventDefault();
    });
    document.addEventListener("drop", (e) => {
      const file = e.dataTransfer?.files[0];
      if (file === undefined) return;
      e.preventDefault();
      if (this.host.mayOpen()) void this.openFile(file);
    });
    window.launchQueue?.setConsumer((params) => {
      const first = params.files[0];
      if (first !== undefined) void first.getFile().then((file) => this.openFile(file));
    });
  }

  get fileName(): string {
    return this.currentName;
  }

  choose(): void {
    this.input.click();
  }

  async openFile(file: File): Promise<boolean> {
    let bytes: Uint8Array;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch {
      // The core names the file and says why, also for a file the browser
      // could not hand over.
      bytes = new Uint8Array();
    }
    const result = this.host.lesson().openBytes(bytes, file.name);
    if (!result.ok) {
      await messageBox(result.message, "Zorvel");
      return false;
    }
    this.currentName = file.name;
    this.handle = null;
    this.host.opened(result);
    return true;
  }

  async save(): Promise<boolean> {
    if (this.handle === null) return this.saveAs();
    if (!(await this.writeTo(this.handle, this.lessonText()))) return false;
    this.markSaved();
    return true;
  }

  async saveAs(): Promise<boolean> {
    const name = this.currentName !== "" ? this.currentName : this.host.lesson().lessonFileName();
    const text = this.lessonText();
    if (window.showSaveFilePicker !== undefined) {
      let handle: FileHandle;
      try {
        handle = await window.showSaveFilePicker({ suggestedName: name, types: [LessonType] });
      } catch {
        return false; // the user closed the save dialog
      }
      if (!(await this.writeTo(handle, text))) return false;
      this.handle = handle;
      this.currentName = handle.name;
    } else {
      download(new Blob([text], { type: "application/x-zorvel" }), name);
      this.currentName = name;
    }
    this.markSaved();
    return true;
  }

  private markSaved(): void {
    this.host.lesson().markSaved();
    this.host.saved();
  }

  private lessonText(): string {
    return this.host.lesson().save(this.host.view());
  }

  private async writeTo(handle: FileHandle, data: BlobPart): Promise<boolean> {
    try {
      const writable = await handle.createWritable();
      await writable.write(data);
      await writable.close();
    } catch (error) {
      await messageBox(`Lektionen kunne ikke gemmes i ${handle.name}.\n${String(error)}`, "Zorvel");
      return false;
    }
    return true;
  }

  async exportSheet(): Promise<void> {
    const dialog = byId<HTMLDialogElement>("exportDialog");
    if ((await showDialog(dialog)) !== "ok") return;
    const checked = dialog.querySelector<HTMLInputElement>('input[name="exportKind"]:checked');
    const kind: ExportKind = checked?.value === "frequencyTable" ? "frequencyTable" : "series";
    // A copy: the module's memory may move once the bytes are handed on.
    const bytes = new Uint8Array(this.host.lesson().exportCsv(kind));
    const name = this.host.lesson().exportFileName(kind);
    if (window.showSaveFilePicker !== undefined) {
      let handle: FileHandle;
      try {
        handle = await window.showSaveFilePicker({ suggestedName: name, types: [CsvType] });
      } catch {
        return;
      }
      try {
        const writable = await handle.createWritable();
        await writable.write(bytes);
        await writable.close();
      } catch (error) {
        await messageBox(`Regnearket kunne ikke gemmes i ${handle.name}.\n${String(error)}`, "Zorvel");
      }
      return;
    }
    download(new Blob([bytes], { type: "text/csv" }), name);
  }
}

function download(blob: Blob, name: string): void {
  const url = URL.createObjectURL(blob);
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  window.setTimeout(() => URL.revokeObjectURL(url), 10000);
}
