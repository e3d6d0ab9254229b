#pragma once

// The largest of a Photo CD picture's resolutions that the programs of this process work with. It
// is the user's preference; the image library only keeps it for them.
void ILKodakSetPhotoCDMaxResolution(int resolution);
int ILKodakGetPhotoCDMaxResolution();
