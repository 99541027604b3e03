// The progress window of a batch ("Ventetid:") and the worker that runs it.
// A cancel keeps the experiments drawn so far, as on the desktop.
import type { FromWorker, ToWorker } from "./batchprotocol";
import type { Lesson, ZorvelModule } from "./core";
import { byId } from "./dom";

function makeWorker(): Worker {
  // The one-file page carries the worker's source in itself.
  const inline = document.getElementById("workerSource");
  if (inline !== null) {
    const url = URL.createObjectURL(new Blob([inline.textContent ?? ""], { type: "text/javascript" }));
    return new Worker(url);
  }
  return new Worker("worker.js");
}

export class BatchRunner {
  private worker: Worker | null = null;
  private ready: Promise<void> | null = null;
  private listener: ((message: FromWorker) => void) | null = null;
  private readonly dialog = byId<HTMLDialogElement>("progressDialog");
  private readonly bar = byId<HTMLProgressElement>("progressBar");
  private readonly text = byId("progressText");
  private running = false;

  constructor(private readonly core: ZorvelModule) {
    this.dialog.addEventListener("cancel", (event) => {
      event.preventDefault();
      this.cancel();
    });
    byId("progressCancel").addEventListener("click", (event) => {
      event.preventDefault();
      this.cancel();
    });
  }

  private start(): Promise<void> {
    if (this.ready !== null) return this.ready;
    const worker = makeWorker();
    this.worker = worker;
    this.ready = new Promise((resolve, reject) => {
      worker.onmessage = (event: MessageEvent<FromWorker>) => {
        const message = event.data;
        if (message.type === "ready") resolve();
        else if (message.type === "failed") reject(new Error(message.message));
        else this.listener?.(message);
      };
      worker.onerror = (event) => {
        reject(new Error(event.message));
        // A worker that dies in a batch ends it with what came before.
        this.listener?.({ type: "finished", done: -1 });
      };
    });
    return this.ready;
  }

  // Loads the worker's module ahead of the first batch.
  warmUp(): void {
    this.start().catch(() => undefined);
  }

  get busy(): boolean {
    return this.running;
  }

  cancel(): void {
    if (!this.running) return;
    this.post({ type: "cancel" });
  }

  private post(message: ToWorker): void {
    this.worker?.postMessage(message);
  }

  private setGauge(percent: number): void {
    this.bar.value = percent;
    this.text.textContent = `${percent}%`;
  }

  // Appends up to `count` experiments to the lesson's series and returns how
  // many were recorded. The lesson announces the batch's end afterwards.
  async run(lesson: Lesson, count: number): Promise<number> {
    if (count <= 0) return 0;
    this.running = true;
    this.setGauge(0);
    this.dialog.showModal();
    byId("progressCancel").focus();
    let recorded = 0;
    try {
      await this.start();
      recorded = await new Promise<number>((resolve) => {
        this.listener = (message) => {
          if (message.type === "chunk") {
            lesson.recordOutcomes(message.outcomes, message.generatorState);
            recorded = message.done;
            this.setGauge(this.core.gaugePercent(message.done, count));
          } else if (message.type === "finished") {
            resolve(message.done < 0 ? recorded : message.done);
          }
        };
        this.post({ type: "run", model: lesson.model(), generatorState: lesson.generatorState(), count });
      });
    } catch {
      // No worker here (a browser that refuses one): the batch runs on the
      // page's thread, as the desktop runs it.
      recorded = lesson.runBatch(count);
      this.listener = null;
      this.running = false;
      this.dialog.close();
      return recorded;
    }
    this.listener = null;
    lesson.endBatch();
    this.running = false;
    this.dialog.close();
    return recorded;
  }
}
