// Small helpers over the page's elements and its <dialog>s.

export function byId<T extends HTMLElement = HTMLElement>(id: string): T {
  const element = document.getElementById(id);
  if (element === null) throw new Error(`Siden mangler elementet ${id}.`);
  return element as T;
}

// Opens a dialog modally and resolves with the value of the button that
// closed it ("" for Esc or the close box).
export function showDialog(dialog: HTMLDialogElement, focus?: HTMLElement): Promise<string> {
  return new Promise((resolve) => {
    dialog.returnValue = "";
    const closed = (): void => {
      dialog.removeEventListener("close", closed);
      resolve(dialog.returnValue);
    };
    dialog.addEventListener("close", closed);
    dialog.showModal();
    focus?.focus();
  });
}

// The platform's message box: a text, a caption and one OK button.
export async function messageBox(text: string, caption: string): Promise<void> {
  const dialog = byId<HTMLDialogElement>("messageDialog");
  byId("messageCaption").textContent = caption;
  byId("messageText").textContent = text;
  await showDialog(dialog, byId("messageOk"));
}

// What the page tells a screen reader, said once.
export function announce(text: string): void {
  const status = byId("status");
  status.textContent = "";
  // A new node each time, so the same text twice is read twice.
  window.setTimeout(() => {
    status.textContent = text;
  }, 30);
}

// Number fields take only what the core's key filter lets through.
export function filterKeys(field: HTMLInputElement, allowed: (ch: string) => boolean): void {
  field.addEventListener("beforeinput", (event) => {
    if (event.inputType.startsWith("delete") || event.data === null) return;
    for (const ch of event.data) {
      if (!allowed(ch)) {
        event.preventDefault();
        return;
      }
    }
  });
}

export type SaveChoice = "save" | "discard" | "cancel";

// "Gem", "Kassér" or "Fortryd" (also Esc) before unsaved work is replaced.
export async function askToSave(text: string, caption: string): Promise<SaveChoice> {
  const dialog = byId<HTMLDialogElement>("saveQuestionDialog");
  byId("saveQuestionCaption").textContent = caption;
  byId("saveQuestionText").textContent = text;
  const answer = await showDialog(dialog, byId("saveQuestionSave"));
  return answer === "save" || answer === "discard" ? answer : "cancel";
}
