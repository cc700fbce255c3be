// What assistive technology sees of the layer's text boxes.
#pragma once

class QPlainTextEdit;

// Lets assistive technology edit the text box only when the user could type into it: while a
// modal window of the program blocks it, or a print waits, edits through the accessibility
// interface are refused like keys and clicks, so the text it reads stays what the box shows.
// Everything else of Qt's own accessibility for a text box is kept. Call once per text box,
// before anything asks for its accessibility.
void RefuseAccessibleEditsWhileBlocked(QPlainTextEdit& textBox);
