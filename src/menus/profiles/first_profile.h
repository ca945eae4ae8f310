#pragma once

/// Opens the name entry for a player who has no usable profile. Damaged files are spared while a slot is free of them.
void AskForFirstProfileName();
