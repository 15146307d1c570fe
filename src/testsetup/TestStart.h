#pragma once

class Vestral;

// Clears the test state as the frame window's unload step does: the run over both
// meanings and the shared card list.
void resetTestState(Vestral &app);
