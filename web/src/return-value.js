// What a return value of TGO means, in the words of `tarvex run`: the page's
// status line and tarvex-node say it alike.

export function meaning(rc) {
  if (rc === 0) return 'The analysis ended normally.';
  if (rc === -300) return 'The analysis ended normally with several warnings (see the report).';
  if (rc < 0) return `The analysis ended normally with warning ${rc} (see the report).`;
  if (rc === 99) return 'The engine rejected the interface version.';
  if (rc === 999) return 'The analysis stopped on the internal error of the soil strength lookup.';
  if (rc > 100 && rc < 200) return `The analysis stopped on input error No. ${rc - 100}.`;
  if (rc > 200 && rc < 300) return `The analysis stopped on runtime error No. ${rc - 200}.`;
  return `The engine returned ${rc}.`;
}

export const statusLine = (rc) => `${meaning(rc)} (return value ${rc})`;
