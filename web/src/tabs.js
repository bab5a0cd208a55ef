// The screens as tabs: arrow keys move between them, Home and End go to the ends.

function tabs() {
  return [...document.querySelectorAll('[role="tab"]')];
}

export function selectTab(id) {
  for (const t of tabs()) {
    const on = t.id === id;
    t.setAttribute('aria-selected', String(on));
    t.tabIndex = on ? 0 : -1;
    document.getElementById(t.getAttribute('aria-controls')).hidden = !on;
  }
}

export function setupTabs() {
  for (const t of tabs()) {
    t.addEventListener('click', () => selectTab(t.id));
    t.addEventListener('keydown', (e) => {
      const all = tabs();
      const i = all.indexOf(t);
      let j = null;
      if (e.key === 'ArrowRight') j = (i + 1) % all.length;
      else if (e.key === 'ArrowLeft') j = (i - 1 + all.length) % all.length;
      else if (e.key === 'Home') j = 0;
      else if (e.key === 'End') j = all.length - 1;
      if (j === null) return;
      e.preventDefault();
      selectTab(all[j].id);
      all[j].focus();
    });
  }
}
