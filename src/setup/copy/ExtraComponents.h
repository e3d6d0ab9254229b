#pragma once

class CopyEngine;

// Queues the optional contents that the user chose and then deletes the setup's registry key, which
// has served its purpose. The result tells whether a desktop shortcut was chosen.
[[nodiscard]] bool QueueExtraComponents(CopyEngine& engine);
