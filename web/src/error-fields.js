// Which form field an error stop concerns: the line that the engine names
// ("line N of the input file") in the file the page wrote, else the value
// that the input error is about, else the part of the file it was reading.

// Input errors about one value of the options.
const INPUT_ERROR_FIELDS = {
  27: 'options',
  28: 'options.num_cycles',
  29: 'py_depths',
  30: 'py_depths',
  55: 'options.increments',
  56: 'options.increments',
  65: 'options.tolerance',
  66: 'options.tolerance',
  67: 'options.tolerance',
  68: 'options.tolerance',
};

// The runtime message that opens each part of the file, and that part's field.
const READING = [
  [/^Reading title data/, 'title'],
  [/^Reading analysis options/, 'options'],
  [/^Reading (?:section properties|concrete property data|rebar property data|prestressing strand data|elastic section properties|elastic-plastic section properties) for Section\s+(\d+)/, 'sections.$1'],
  [/^Reading axial thrust force data/, 'axial_thrusts'],
  [/^Reading soil layering data/, 'soil_layers'],
  [/^Reading tip shear data/, 'tip_shear'],
  [/^Reading pile batter and ground slope angles/, 'slope_angle'],
  [/^Reading p-y multiplier data/, 'py_multipliers'],
  [/^Reading LRFD unfactored load data/, 'lrfd_loads'],
  [/^Reading LRFD load and resistance factor data/, 'lrfd_combinations'],
  [/^Reading pile head loading data/, 'loads'],
  [/^Reading soil movement data/, 'soil_movements'],
  [/^Reading p-y output depths data/, 'py_depths'],
];

// rc: return value; block: the error block; messages: runtime messages;
// lineFields: the field of each line of the file the page wrote (or null).
export function errorField(rc, block, messages, lineFields) {
  const line = block.match(/line (\d+) of the input file/);
  if (line && lineFields) {
    const f = lineFields[Number(line[1]) - 1];
    if (f) return f;
  }
  if (rc > 100 && rc < 200 && INPUT_ERROR_FIELDS[rc - 100]) return INPUT_ERROR_FIELDS[rc - 100];
  let part = null;
  for (const l of messages.split('\n')) {
    for (const [rx, field] of READING) {
      const m = l.trim().match(rx);
      if (m) part = field.replace('$1', m[1] ? String(Number(m[1]) - 1) : '');
    }
  }
  return part;
}
