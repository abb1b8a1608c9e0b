#include "app/MessageAlert.h"
#include "app/ProgressPanel.h"
#include "app/ZandrelPad.h"

void ZandrelPad::openProgressPanel(const QString& text)
{
    _progressPanel->text = text;
    isProcessingOpened = true;
    _progressPanel->show();
    _progressPanel->raise();
}

void ZandrelPad::closeProcessPanel()
{
    isProcessingOpened = false;
    _progressPanel->text.clear();
    _progressPanel->hide();
}

void ZandrelPad::openMessageAlert(const QString& text, bool trueIcon)
{
    auto* toast = new MessageAlert(this);
    toast->text = text;
    toast->trueIcon = trueIcon;
    _messageAlert = toast;
}
