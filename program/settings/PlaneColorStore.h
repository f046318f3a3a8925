#pragma once

// The plane colours kept per user: for each folder 1..6 (slots 2..7) a group
// "Antenna n" holding "Color for Pattern 1" .. "Color for Pattern 8", the
// palette indices of its planes.

// Loads the program's colour table: the acquisition trace white, then each
// folder's row from the store, or its defaults when useDefaults is set or the
// row cannot be read (no group, a value missing or not an integer, or an
// index outside 1..8 on a plane the folder shows).
void LoadPlaneColors(bool useDefaults);

// Writes the six folder rows of the colour table, eight values each.
void SavePlaneColors();
