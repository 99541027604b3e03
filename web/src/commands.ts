// The commands' on/off states as the core's command table gives them, on the
// page's tool buttons and menu items.
import type { CommandCell, CommandName, CommandRowName, ZorvelModule } from "./core";

interface Targets {
  buttons: string[]; // data-action of tool buttons
  menuItems: string[]; // data-action of menu items, or data-menu of a top-level menu
}

// The desktop's controls each command stands for, as far as this page has them.
const targets: Record<CommandName, Targets> = {
  newRun: { buttons: ["newRun"], menuItems: [] },
  continue: { buttons: ["continue"], menuItems: ["continue"] },
  repeat: { buttons: ["repeat"], menuItems: ["repeat"] },
  print: { buttons: ["print"], menuItems: ["print"] },
  views: { buttons: ["overviews", "results", "barChart"], menuItems: ["results", "overview", "detailedOverview", "barChart"] },
  theoryAndCoverage: { buttons: ["theory"], menuItems: ["theory", "coverage"] },
  statistics: { buttons: ["statistics"], menuItems: ["statistics"] },
  atMostAtLeast: { buttons: ["atMost"], menuItems: ["atMost"] },
  copy: { buttons: ["copy"], menuItems: [] },
  editMenu: { buttons: [], menuItems: ["menu:edit"] },
  trialAndRunMenus: { buttons: [], menuItems: ["menu:trial", "menu:run"] },
  seeModel: { buttons: ["seeModel"], menuItems: [] },
  modelInput: { buttons: ["modelInput"], menuItems: [] },
  fileAndModelMenus: { buttons: [], menuItems: ["menu:file", "menu:model"] },
  save: { buttons: [], menuItems: ["save"] },
  saveAs: { buttons: [], menuItems: ["saveAs"] },
  export: { buttons: [], menuItems: ["export"] },
};

function elementsOf(target: string, toolbar: boolean): HTMLButtonElement[] {
  if (toolbar) return [...document.querySelectorAll<HTMLButtonElement>(`#toolbar .group > button[data-action="${target}"]`)];
  if (target.startsWith("menu:"))
    return [...document.querySelectorAll<HTMLButtonElement>(`#menubar > .menu[data-menu="${target.slice(5)}"] > button`)];
  // The tool button "Oversigter" has its own menu of the same items.
  return [...document.querySelectorAll<HTMLButtonElement>(`[role="menu"] > button[data-action="${target}"]`)];
}

function keyOf(b: HTMLButtonElement): string {
  const parent = b.parentElement;
  if (parent?.classList.contains("menu") === true) return `item:menu:${parent.dataset["menu"] ?? ""}`;
  const action = b.dataset["action"] ?? "";
  return (parent?.classList.contains("group") === true ? "button:" : "item:") + action;
}

export class CommandSwitches {
  private states = new Map<string, boolean>();
  // Everything is off while a batch runs; afterwards the table's last
  // states come back.
  private frozen = false;

  constructor(private readonly core: ZorvelModule) {}

  apply(row: CommandRowName): void {
    for (const cell of this.core.commandCells(row)) this.setCell(cell);
  }

  set(which: CommandName, on: boolean): void {
    this.setCell({ which, on, part: "both" });
  }

  private setCell(cell: CommandCell): void {
    const t = targets[cell.which];
    if (cell.part !== "menuItems") for (const b of t.buttons) this.put(b, true, cell.on);
    if (cell.part !== "buttons") for (const m of t.menuItems) this.put(m, false, cell.on);
  }

  private put(target: string, toolbar: boolean, on: boolean): void {
    const key = (toolbar ? "button:" : "item:") + target;
    this.states.set(key, on);
    if (!this.frozen) for (const e of elementsOf(target, toolbar)) e.disabled = !on;
  }

  isOn(action: string, toolbar: boolean): boolean {
    if (this.frozen) return false;
    const key = (toolbar ? "button:" : "item:") + action;
    return this.states.get(key) ?? true;
  }

  freeze(): void {
    this.frozen = true;
    for (const b of document.querySelectorAll<HTMLButtonElement>("#menubar button, #toolbar button")) b.disabled = true;
  }

  thaw(): void {
    this.frozen = false;
    for (const b of document.querySelectorAll<HTMLButtonElement>("#menubar button, #toolbar button")) {
      b.disabled = !(this.states.get(keyOf(b)) ?? true);
    }
  }
}
