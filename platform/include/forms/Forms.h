// The application object, the window class and the controls the program's window is made of.
#pragma once

#include "Bitmap.h"
#include "Exception.h"
#include "Graphics.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TForm;

using TNotifyEvent = std::function<void()>;

// A control on a form; the form owns it and the window behind it.
class TControl {
public:
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    // Position and size relative to the parent's client area.
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const;
    void Show();
    void Hide();

    // What assistive technology reads out for the control.
    void SetAccessibleName(const std::string& name);
    void SetAccessibleDescription(const std::string& description);

    // Position in the form's tab order; controls without one take no keyboard focus by tab.
    int TabOrder = -1;

protected:
    struct Impl;
    explicit TControl(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;

private:
    friend struct PlatformAccess;
};

class TButton final : public TControl {
public:
    explicit TButton(TForm& owner);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    // Runs OnClick as a user's click does: not at all while a modal window of the program is
    // open over the button's form, nor while a print waits on the print server. Exceptions go
    // to the standard error box.
    void Click();
    TNotifyEvent OnClick;
};

// Multi-line, editable text with word wrap and no scroll bars. The lines it is given stay whole
// in its box: where this machine's face for the font is wider than the designed one, the font
// shrinks (never grows) to the largest size at which each line stays one line and all fit.
class TMemo final : public TControl {
public:
    explicit TMemo(TForm& owner);
    std::string Text() const; // lines joined by '\n'
    void SetLines(const std::vector<std::string>& lines);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    void SetFont(const TFont& font);

private:
    void ApplyColors();
    TColor color_ = clWhite;
    TFont font_;
};

// Shows a bitmap, created by the first request for its canvas at the control's size (at the
// screen's device-pixel ratio), and repaints from it whenever drawing changes it.
class TImage final : public TControl {
public:
    explicit TImage(TForm& owner);
    ~TImage() override;
    TCanvas* Canvas();
    // The bitmap, or null before the first drawing.
    const TBitmap* Picture() const { return bitmap_.get(); }

private:
    std::unique_ptr<TBitmap> bitmap_;
};

class TForm {
public:
    TForm();
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    // The outer rectangle, frame included, in screen coordinates.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    // Bounds set before Show are where the window opens, unless it does not fit there into
    // its screen's available area: then it is moved only as far as needed into that area.
    // Bounds set later are taken as they are.
    void SetBounds(int left, int top, int width, int height);
    // In the pixels the caption bar is drawn in, as the desktop's non-client metrics are: on
    // X the screen's own, which a scale factor of the toolkit's alone does not change.
    int ClientWidth() const;
    TPoint ClientToScreen(TPoint client) const;

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    void SetFont(const TFont& font);

    // Runs when the window is first shown and whenever it becomes the program's active window
    // again after another of the program's windows was active.
    TNotifyEvent OnActivate;

    // What assistive technology reads out for the window in place of its caption.
    void SetAccessibleName(const std::string& name);

    // Runs handler when the key chord, written as "Ctrl+P", is pressed while the window is
    // active, whichever of its controls has the focus; not while a modal window of the
    // program is open over it, nor while a print waits on the print server. Throws Exception
    // for a chord that names no key.
    void AddShortcut(const std::string& chord, TNotifyEvent handler);

    // Shows the window. The user can size it from the extent of its controls, so that none is
    // cut off, up to its screen's available area; sizing it moves no control.
    void Show();
    // Closes the window; closing the main form ends the message loop.
    void Close();
    // Prints the client area in its designed look (no selection, text cursor or focus) on one
    // page of the default printer, without asking anything, within a time limit of 10 seconds;
    // meanwhile the windows keep painting and user input is dropped. Throws Exception with the
    // print system's message when it fails, or says why printing is not available.
    void Print();

protected:
    // Creates a control on this form; the form owns it.
    template <typename Control> Control* Add() {
        auto control = std::make_unique<Control>(*this);
        Control* raw = control.get();
        controls_.push_back(std::move(control));
        return raw;
    }

private:
    friend struct PlatformAccess;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    // After impl_, so the controls go before the window they live in.
    std::vector<std::unique_ptr<TControl>> controls_;
    TColor color_ = clBtnFace;

    void ApplyTabOrder();
};

// The application object: owns the toolkit, the main form and the message loop.
class TApplication {
public:
    TApplication();
    ~TApplication();

    // The program's title: the error box's caption, the printed document's and job's title.
    std::string Title;
    // The command's name, which starts the messages printed on the terminal.
    std::string ProgramName;
    // The desktop entry's name without ".desktop"; it names the window's icon too.
    std::string DesktopFileName;
    // Whether the toolkit's own warnings reach standard error; a run that answers in lines of
    // its own turns them off before Initialize.
    bool ToolkitWarnings = true;
    // Whether the forms are drawn into memory only, as for a file: set before Initialize, no
    // display is looked for and nothing of the desktop is asked.
    bool Offscreen = false;

    // Starts the toolkit on the platform the user chose, else on an X server that answers,
    // else on a Wayland compositor that answers. When none can be used it prints one line
    // saying what it tried, and ends the program with status 1. Offscreen, it starts the
    // toolkit in memory without asking anything of the machine.
    void Initialize(int& argc, char** argv);

    // Creates a form of type Form; the first one created becomes the main form.
    template <typename Form> void CreateForm(Form*& form) {
        auto created = std::make_unique<Form>();
        form = created.get();
        AdoptForm(std::move(created));
    }

    // Shows the main form and runs the message loop until it is closed; returns the exit code.
    int Run();

    // Runs an event handler; an exception that leaves it goes to the standard error box.
    void Invoke(const TNotifyEvent& handler);
    // The standard error box: the message under the application's title; the program goes on.
    void ShowException(const std::string& message);

    // Destroys all forms; the toolkit stays.
    void DestroyForms();

    TForm* MainForm() const;

private:
    void AdoptForm(std::unique_ptr<TForm> form);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

extern TApplication* Application;
