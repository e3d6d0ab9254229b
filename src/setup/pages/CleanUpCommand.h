#pragma once

// Starts the command of the parameter "CleanUp", if there is one, hidden and with this process's id
// as its last argument.
void RunCleanUpCommand();
