#pragma once

// Raises the priority of the whole process for the transfer. A system that refuses it to an
// ordinary user leaves the normal priority, silently.
void PodniesPriorytetProcesu();
