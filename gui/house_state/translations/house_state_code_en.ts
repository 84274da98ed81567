<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_AW_Sim</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Operating mode</translation>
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
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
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
        <source>Keine Logiken von Typ Hausstatus vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>There are no logic blocks of type house state. First create logic blocks of type house state, then link them to operator controls.</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status</name>
    <message>
        <source>Aufnahme</source>
        <translation>Recording</translation>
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
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Codeschalter</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Benutzer Bit 0</source>
        <translation>User bit 0</translation>
    </message>
    <message>
        <source>Benutzer Bit 1</source>
        <translation>User bit 1</translation>
    </message>
    <message>
        <source>Benutzer Bit 2</source>
        <translation>User bit 2</translation>
    </message>
    <message>
        <source>Benutzer Bit 3</source>
        <translation>User bit 3</translation>
    </message>
    <message>
        <source>Benutzer Bit 4</source>
        <translation>User bit 4</translation>
    </message>
    <message>
        <source>Benutzer Bit 5</source>
        <translation>User bit 5</translation>
    </message>
    <message>
        <source>Benutzer Bit 6</source>
        <translation>User bit 6</translation>
    </message>
    <message>
        <source>Benutzer Bit 7</source>
        <translation>User bit 7</translation>
    </message>
    <message>
        <source>Benutzer Bit 8</source>
        <translation>User bit 8</translation>
    </message>
    <message>
        <source>Benutzer Bit 9</source>
        <translation>User bit 9</translation>
    </message>
    <message>
        <source>Benutzer Byte</source>
        <translation>User byte</translation>
    </message>
    <message>
        <source>Code Bit 0</source>
        <translation>Code bit 0</translation>
    </message>
    <message>
        <source>Code Bit 1</source>
        <translation>Code bit 1</translation>
    </message>
    <message>
        <source>Code Bit 2</source>
        <translation>Code bit 2</translation>
    </message>
    <message>
        <source>Code Bit 3</source>
        <translation>Code bit 3</translation>
    </message>
    <message>
        <source>Code Bit 4</source>
        <translation>Code bit 4</translation>
    </message>
    <message>
        <source>Code Bit 5</source>
        <translation>Code bit 5</translation>
    </message>
    <message>
        <source>Code Bit 6</source>
        <translation>Code bit 6</translation>
    </message>
    <message>
        <source>Code Bit 7</source>
        <translation>Code bit 7</translation>
    </message>
    <message>
        <source>Code Bit 8</source>
        <translation>Code bit 8</translation>
    </message>
    <message>
        <source>Code Bit 9</source>
        <translation>Code bit 9</translation>
    </message>
    <message>
        <source>Code Sperre Zeit</source>
        <translation>Code lock time</translation>
    </message>
    <message>
        <source>Code Wert</source>
        <translation>Code value</translation>
    </message>
    <message>
        <source>Code falsch</source>
        <translation>Code wrong</translation>
    </message>
    <message>
        <source>Code gesperrt</source>
        <translation>Code locked</translation>
    </message>
    <message>
        <source>Code richtig</source>
        <translation>Code correct</translation>
    </message>
    <message>
        <source>Code richtig Benutzer</source>
        <translation>Code correct user</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>House state byte</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Icon spacing</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>There are no logic blocks of type house state. First create logic blocks of type house state, then link them to operator controls.</translation>
    </message>
    <message>
        <source>One Time Code</source>
        <translation>One-time code</translation>
    </message>
    <message>
        <source>One Time Code Trigger</source>
        <translation>One-time code trigger</translation>
    </message>
    <message>
        <source>One Time Code Zeit</source>
        <translation>One-time code time</translation>
    </message>
    <message>
        <source>Pin änderbar</source>
        <translation>PIN changeable</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Text/line</translation>
    </message>
    <message>
        <source>Tasten nicht konfiguriert</source>
        <translation>Keys not configured</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Title bar</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard</name>
    <message>
        <source>Bestehender Code</source>
        <translation>Existing code</translation>
    </message>
    <message>
        <source>Code falsch</source>
        <translation>Code wrong</translation>
    </message>
    <message>
        <source>Code gesperrt</source>
        <translation>Code locked</translation>
    </message>
    <message>
        <source>Code richtig</source>
        <translation>Code correct</translation>
    </message>
    <message>
        <source>Keine
Freigabe</source>
        <translation>Not
enabled</translation>
    </message>
    <message>
        <source>Neuer Code</source>
        <translation>New code</translation>
    </message>
    <message>
        <source>Neuer Code
gespeichert</source>
        <translation>New code
stored</translation>
    </message>
    <message>
        <source>Neuer Code gespeichert</source>
        <translation>New code stored</translation>
    </message>
    <message>
        <source>Neuer Code wiederholen</source>
        <translation>Repeat new code</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
</context>
</TS>
