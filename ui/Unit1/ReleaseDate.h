// The release this build is, as the window's caption shows it: year, month and day joined by
// full stops.
#pragma once

#define SHOKUGYO_RELEASE_DATE "2026.12.14"
