#pragma once

class QFileDialog;

namespace torvanel {

// Keeps the columns of a file dialog's detail list fitted to the folder the
// list shows: the sizes, types and dates as wide as their contents, the
// names as wide as what is left, though never narrower than they are.
// They are fitted when the list goes to another folder, before the dialog
// is next drawn, and when the model has read the folder the list shows.
void keepFileListColumnsFitted(QFileDialog& dialog);

}  // namespace torvanel
