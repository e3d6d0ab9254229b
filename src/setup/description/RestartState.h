#pragma once

// What a setup needs to go on after a restart of Windows and the restart entry does not say: where its
// archive is, which edition and language were asked for, and which ini folder the product had before.
// It is kept in the setup's registry key, since Windows limits the entry to 260 characters.

void SaveRestartState();

// For a setup that resumes, before it reads its command line. A parameter that it was given wins.
void RecallRestartState();
