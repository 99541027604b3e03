// Runs a batch off the page's thread in chunks, so the page keeps answering:
// each chunk's outcomes go back with the random source's state after them,
// and a cancel stops the batch between two chunks, keeping what was drawn.
import type { FromWorker, ToWorker } from "./batchprotocol";
import type { ZorvelModule } from "./core";

declare const self: DedicatedWorkerGlobalScope & { createZorvel?: () => Promise<ZorvelModule> };

// A chunk takes about this long, so a cancel is seen at once and the
// messages stay few.
const ChunkMilliseconds = 40;

function post(message: FromWorker, transfer: Transferable[] = []): void {
  self.postMessage(message, transfer);
}

async function loadModule(): Promise<ZorvelModule> {
  // A worker made from the page's own file has the module already.
  if (self.createZorvel === undefined) self.importScripts("zorvel.js");
  if (self.createZorvel === undefined) throw new Error("zorvel.js gav intet modul");
  return self.createZorvel();
}

let cancelled = false;
const pending: ToWorker[] = [];
let core: ZorvelModule | null = null;

const yieldToMessages = (): Promise<void> => new Promise((resolve) => setTimeout(resolve, 0));

async function run(message: Extract<ToWorker, { type: "run" }>, module: ZorvelModule): Promise<void> {
  cancelled = false;
  let state = message.generatorState;
  let done = 0;
  let chunk = 1;
  while (done < message.count && !cancelled) {
    const size = Math.min(chunk, message.count - done);
    const started = performance.now();
    const result = module.batchChunk(message.model, state, size);
    const took = performance.now() - started;
    const outcomes = new Int32Array(result.outcomes);
    const drawn = outcomes.length;
    state = result.generatorState;
    done += drawn;
    post({ type: "chunk", outcomes, generatorState: state, done }, [outcomes.buffer]);
    if (drawn < size) break; // the model cannot run
    if (took < ChunkMilliseconds / 2) chunk *= 2;
    else if (took > ChunkMilliseconds * 2 && chunk > 1) chunk = Math.ceil(chunk / 2);
    await yieldToMessages();
  }
  post({ type: "finished", done });
}

async function handle(message: ToWorker): Promise<void> {
  if (message.type === "cancel") {
    cancelled = true;
    return;
  }
  if (core === null) {
    pending.push(message);
    return;
  }
  await run(message, core);
}

self.onmessage = (event: MessageEvent<ToWorker>) => {
  void handle(event.data);
};

loadModule().then(
  async (module) => {
    core = module;
    post({ type: "ready" });
    for (const message of pending.splice(0)) await handle(message);
  },
  (error: unknown) => post({ type: "failed", message: String(error) }),
);
