#pragma once

class Prompts;
class QString;
class WebLauncher;

// "&Nápověda...": opens the help page in the web browser; says so when no browser would start.
void showHelpPage(const QString &address, WebLauncher &launcher, Prompts &prompts);
