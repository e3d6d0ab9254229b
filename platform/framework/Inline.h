#pragma once

// Marks an inline member of the platform's layers that KWSetup.dll passes on to the family's
// programs. One translation unit of the library defines it as an export; everywhere else it means
// nothing.
#ifndef KINORA_INLINE
#define KINORA_INLINE
#endif
