// Drags that start in this program also name their origin in their mime
// data: this process and the drag's serial number. A drop takes its source
// from the platform when it reports one; where the platform reports none
// (a platform without a drag loop of its own hands the drop over without
// it), the origin the mark names stands in, but only for this process's
// latest marked drag. Nothing but the program's own table is looked up.
#pragma once

class QMimeData;
class QObject;

// Marks the drag data as started by origin.
void zt_mark_drag(QMimeData *mime, QObject *origin);
// The drop's source: source when not null, else the origin the mime data's
// mark names (null for another process's drag or an unmarked one).
const QObject *zt_drag_source(const QObject *source, const QMimeData *mime);
