<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Dimmer_PM</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Frame</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>3D Rahmen</source>
        <translation>3D frame</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Schalter</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift aus</source>
        <translation>Font off</translation>
    </message>
    <message>
        <source>Schrift ein</source>
        <translation>Font on</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Background off</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Background on</translation>
    </message>
    <message>
        <source>Text aus</source>
        <translation>Text off</translation>
    </message>
    <message>
        <source>Text ein</source>
        <translation>Text on</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Value off</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Value on</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>RM ignorieren</source>
        <translation>Ignore feedback</translation>
    </message>
    <message>
        <source>RM getrennt</source>
        <translation>Separate feedback</translation>
    </message>
    <message>
        <source>Umschalten Toggeln</source>
        <translation>Toggle</translation>
    </message>
    <message>
        <source>Umschalten Ein/Aus Wert</source>
        <translation>Toggle on/off value</translation>
    </message>
    <message>
        <source>Nur Ein Wert</source>
        <translation>On value only</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Push button</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Wert RM</source>
        <translation>Feedback value</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Schalter</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Seitenwechsel</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund aus</source>
        <translation>Background off</translation>
    </message>
    <message>
        <source>Hintergrund ein</source>
        <translation>Background on</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Pin (nur 4 stellig)</source>
        <translation>PIN (4 digits only)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Falsches Passwort</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Zielseite</source>
        <translation>Target page</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Text</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Value</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Breite Wert</source>
        <translation>Value width</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
</context>
<context>
    <name>ZT_Page_Target_Menu</name>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Seitentitel übernehmen</source>
        <translation>Take page title</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Hausstatus_Base</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Keyboard_10</name>
    <message>
        <source>Eingabe</source>
        <translation>Input</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Keyboard_Clock</name>
    <message>
        <source>Wochenuhr</source>
        <translation>Weekly clock</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Keyboard_LineEdit</name>
    <message>
        <source>Eingabe</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Keyboard_Pin</name>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Falsches Passwort</source>
        <translation>Wrong password</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_Keyboard_Weekdays</name>
    <message>
        <source>Wochentage</source>
        <translation>Weekdays</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Di</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>So</source>
        <translation>Su</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_MsgBox_Ok</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_Popup_MsgBox_YesNo</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
</TS>
