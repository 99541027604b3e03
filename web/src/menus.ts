// The menu bar and the tool bar's overview menu, worked by mouse and by
// keyboard as a desktop menu is: Alt with a menu's underlined letter opens
// it, the arrows move, a letter chooses, Esc closes.
const openMenus = new Set<HTMLElement>();
// Where the focus was before a menu took it: it goes back there when the
// menu closes, unless the chosen command has put it somewhere else.
let focusBefore: HTMLElement | null = null;

function itemsOf(menu: HTMLElement): HTMLButtonElement[] {
  return [...menu.querySelectorAll<HTMLButtonElement>(':scope > button[role="menuitem"]')];
}

function enabledItems(menu: HTMLElement): HTMLButtonElement[] {
  return itemsOf(menu).filter((b) => !b.disabled);
}

export function closeMenus(): void {
  const hadFocus = [...openMenus].some((m) => m.contains(document.activeElement));
  for (const menu of openMenus) {
    menu.hidden = true;
    const owner = ownerOf(menu);
    owner?.setAttribute("aria-expanded", "false");
  }
  openMenus.clear();
  if (hadFocus) {
    const back = focusBefore;
    if (back !== null && back.isConnected && !back.closest("[hidden]")) back.focus();
    else (document.activeElement as HTMLElement | null)?.blur();
  }
}

function ownerOf(menu: HTMLElement): HTMLButtonElement | null {
  const previous = menu.previousElementSibling;
  return previous instanceof HTMLButtonElement ? previous : null;
}

export function openMenu(menu: HTMLElement, focusFirst: boolean): void {
  const wasOpen = openMenus.size > 0;
  closeMenus();
  if (!wasOpen) {
    const active = document.activeElement;
    focusBefore = active instanceof HTMLElement && active.closest('[role="menu"], #menubar') === null ? active : null;
  }
  menu.hidden = false;
  ownerOf(menu)?.setAttribute("aria-expanded", "true");
  openMenus.add(menu);
  if (focusFirst) enabledItems(menu)[0]?.focus();
}

function topButtons(): HTMLButtonElement[] {
  return [...document.querySelectorAll<HTMLButtonElement>("#menubar > .menu > button")];
}

function submenuOf(top: HTMLButtonElement): HTMLElement | null {
  const next = top.nextElementSibling;
  return next instanceof HTMLElement && next.getAttribute("role") === "menu" ? next : null;
}

function openTop(top: HTMLButtonElement, focusFirst: boolean): void {
  const menu = submenuOf(top);
  if (menu === null) {
    closeMenus();
    top.click();
    return;
  }
  top.focus();
  openMenu(menu, focusFirst);
}

function moveAcrossBar(menu: HTMLElement, step: number): void {
  const owner = ownerOf(menu);
  const tops = topButtons().filter((b) => !b.disabled);
  if (owner === null || tops.length === 0) return;
  const at = tops.indexOf(owner);
  const next = tops[(at + step + tops.length) % tops.length];
  if (next === undefined) return;
  if (submenuOf(next) === null) {
    closeMenus();
    next.focus();
  } else openTop(next, true);
}

function menuKey(menu: HTMLElement, e: KeyboardEvent): void {
  // Alt with a letter opens another menu of the bar.
  if (e.altKey) return;
  const items = enabledItems(menu);
  const at = items.indexOf(document.activeElement as HTMLButtonElement);
  switch (e.key) {
    case "ArrowDown":
      items[(at + 1) % items.length]?.focus();
      break;
    case "ArrowUp":
      items[(at - 1 + items.length) % items.length]?.focus();
      break;
    case "Home":
      items[0]?.focus();
      break;
    case "End":
      items[items.length - 1]?.focus();
      break;
    case "ArrowRight":
      moveAcrossBar(menu, 1);
      break;
    case "ArrowLeft":
      moveAcrossBar(menu, -1);
      break;
    case "Escape": {
      const owner = ownerOf(menu);
      closeMenus();
      owner?.focus();
      break;
    }
    case "Tab":
      closeMenus();
      return;
    default: {
      const key = e.key.toLowerCase();
      if (key.length !== 1 || e.ctrlKey || e.metaKey) return;
      const matches = items.filter((b) => b.dataset["key"] === key);
      const chosen = matches.find((_, i) => i > matches.indexOf(document.activeElement as HTMLButtonElement)) ?? matches[0];
      if (chosen === undefined) return;
      if (matches.length > 1) chosen.focus();
      else chosen.click();
    }
  }
  e.preventDefault();
  e.stopPropagation();
}

export function setUpMenus(): void {
  for (const top of topButtons()) {
    const menu = submenuOf(top);
    if (menu === null) continue;
    top.addEventListener("click", () => {
      if (openMenus.has(menu)) closeMenus();
      else openMenu(menu, false);
    });
    top.addEventListener("keydown", (e) => {
      if (e.key === "ArrowDown" || e.key === "Enter" || e.key === " ") {
        e.preventDefault();
        openMenu(menu, true);
      }
    });
  }
  for (const menu of document.querySelectorAll<HTMLElement>('[role="menu"]')) {
    menu.addEventListener("keydown", (e) => menuKey(menu, e));
    menu.addEventListener("click", (e) => {
      if ((e.target as HTMLElement).closest('button[role="menuitem"]') !== null) closeMenus();
    });
  }
  document.addEventListener("pointerdown", (e) => {
    const target = e.target as HTMLElement;
    if (target.closest('[role="menu"]') === null && target.closest("#menubar > .menu > button, #toolbar [aria-haspopup]") === null)
      closeMenus();
  });
  document.addEventListener("keydown", (e) => {
    if (document.querySelector("dialog[open]") !== null) return;
    if (e.key === "F10" && !e.altKey) {
      e.preventDefault();
      topButtons().find((b) => !b.disabled)?.focus();
      return;
    }
    if (!e.altKey || e.ctrlKey || e.metaKey || e.key.length !== 1) return;
    const key = e.key.toLowerCase();
    const top = topButtons().find((b) => b.dataset["key"] === key && !b.disabled);
    if (top === undefined) return;
    e.preventDefault();
    openTop(top, true);
  });
}
