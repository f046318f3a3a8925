#pragma once

class TFrm_Main;

// Every plane of the six folders filled with a distinct lobed pattern, its
// measurements scanned, and shown.
void ShowAllFolderPlanes(TFrm_Main& window);
