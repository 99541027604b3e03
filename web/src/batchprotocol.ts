// Messages between the page and the worker that runs a batch.
import type { ModelValue } from "./core";

export type ToWorker =
  | { type: "run"; model: ModelValue; generatorState: number; count: number }
  | { type: "cancel" };

export type FromWorker =
  | { type: "ready" }
  | { type: "failed"; message: string }
  | { type: "chunk"; outcomes: Int32Array; generatorState: number; done: number }
  | { type: "finished"; done: number };
