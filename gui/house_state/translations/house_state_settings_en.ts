<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Einstellungen</name>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Icon spacing</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Optionale Seiten</source>
        <translation>Optional pages</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Seite 1 ID</source>
        <translation>Page 1 ID</translation>
    </message>
    <message>
        <source>Seite 1 Text</source>
        <translation>Page 1 text</translation>
    </message>
    <message>
        <source>Seite 2 ID</source>
        <translation>Page 2 ID</translation>
    </message>
    <message>
        <source>Seite 2 Text</source>
        <translation>Page 2 text</translation>
    </message>
    <message>
        <source>Seite 3 ID</source>
        <translation>Page 3 ID</translation>
    </message>
    <message>
        <source>Seite 3 Text</source>
        <translation>Page 3 text</translation>
    </message>
    <message>
        <source>Seite 4 ID</source>
        <translation>Page 4 ID</translation>
    </message>
    <message>
        <source>Seite 4 Text</source>
        <translation>Page 4 text</translation>
    </message>
    <message>
        <source>Szenen</source>
        <translation>Scenes</translation>
    </message>
    <message>
        <source>Titel übernehmen</source>
        <translation>take over title</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Verknüpfung löschen</source>
        <translation>delete link</translation>
    </message>
    <message>
        <source>Verschiedenes</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Heading</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_System</name>
    <message>
        <source>Assistent</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Berechtigungen</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Datenmonitoring</source>
        <translation>Data monitoring</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Icon spacing</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Projekt neu laden</source>
        <translation>Reload project</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Toolbar ein/aus</source>
        <translation>Toolbar on/off</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Zielsystem</source>
        <translation>Target system</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Heading</translation>
    </message>
</context>
</TS>
