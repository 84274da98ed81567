<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_AW_Sim</name>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Icon Abstand</source>
        <translation>Icon Abstand</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Keine Logiken von Typ Hausstatus vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus an um diese dann mit Bedienelemente zu verknüpfen.</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_AW_Sim_Popup_Status</name>
    <message>
        <source>Aufnahme</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Ein</translation>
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
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Benutzer Bit 0</source>
        <translation>Benutzer Bit 0</translation>
    </message>
    <message>
        <source>Benutzer Bit 1</source>
        <translation>Benutzer Bit 1</translation>
    </message>
    <message>
        <source>Benutzer Bit 2</source>
        <translation>Benutzer Bit 2</translation>
    </message>
    <message>
        <source>Benutzer Bit 3</source>
        <translation>Benutzer Bit 3</translation>
    </message>
    <message>
        <source>Benutzer Bit 4</source>
        <translation>Benutzer Bit 4</translation>
    </message>
    <message>
        <source>Benutzer Bit 5</source>
        <translation>Benutzer Bit 5</translation>
    </message>
    <message>
        <source>Benutzer Bit 6</source>
        <translation>Benutzer Bit 6</translation>
    </message>
    <message>
        <source>Benutzer Bit 7</source>
        <translation>Benutzer Bit 7</translation>
    </message>
    <message>
        <source>Benutzer Bit 8</source>
        <translation>Benutzer Bit 8</translation>
    </message>
    <message>
        <source>Benutzer Bit 9</source>
        <translation>Benutzer Bit 9</translation>
    </message>
    <message>
        <source>Benutzer Byte</source>
        <translation>Benutzer Byte</translation>
    </message>
    <message>
        <source>Code Bit 0</source>
        <translation>Code Bit 0</translation>
    </message>
    <message>
        <source>Code Bit 1</source>
        <translation>Code Bit 1</translation>
    </message>
    <message>
        <source>Code Bit 2</source>
        <translation>Code Bit 2</translation>
    </message>
    <message>
        <source>Code Bit 3</source>
        <translation>Code Bit 3</translation>
    </message>
    <message>
        <source>Code Bit 4</source>
        <translation>Code Bit 4</translation>
    </message>
    <message>
        <source>Code Bit 5</source>
        <translation>Code Bit 5</translation>
    </message>
    <message>
        <source>Code Bit 6</source>
        <translation>Code Bit 6</translation>
    </message>
    <message>
        <source>Code Bit 7</source>
        <translation>Code Bit 7</translation>
    </message>
    <message>
        <source>Code Bit 8</source>
        <translation>Code Bit 8</translation>
    </message>
    <message>
        <source>Code Bit 9</source>
        <translation>Code Bit 9</translation>
    </message>
    <message>
        <source>Code Sperre Zeit</source>
        <translation>Code Sperre Zeit</translation>
    </message>
    <message>
        <source>Code Wert</source>
        <translation>Code Wert</translation>
    </message>
    <message>
        <source>Code falsch</source>
        <translation>Code falsch</translation>
    </message>
    <message>
        <source>Code gesperrt</source>
        <translation>Code gesperrt</translation>
    </message>
    <message>
        <source>Code richtig</source>
        <translation>Code richtig</translation>
    </message>
    <message>
        <source>Code richtig Benutzer</source>
        <translation>Code richtig Benutzer</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Freigabe</translation>
    </message>
    <message>
        <source>Hausstatus Byte</source>
        <translation>Hausstatus Byte</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Hintergrund</translation>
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
        <translation>Icon Abstand</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Hausstatus vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Keine Logiken von Typ Hausstatus vorhanden. Legen Sie zuerst Logiken vom Typ Hausstatus an um diese dann mit Bedienelemente zu verknüpfen.</translation>
    </message>
    <message>
        <source>One Time Code</source>
        <translation>One Time Code</translation>
    </message>
    <message>
        <source>One Time Code Trigger</source>
        <translation>One Time Code Trigger</translation>
    </message>
    <message>
        <source>One Time Code Zeit</source>
        <translation>One Time Code Zeit</translation>
    </message>
    <message>
        <source>Pin änderbar</source>
        <translation>Pin änderbar</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Popup</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Schrift</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Schrift/Linie</translation>
    </message>
    <message>
        <source>Tasten nicht konfiguriert</source>
        <translation>Tasten nicht konfiguriert</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Titelleiste</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Codeschalter_Keyboard</name>
    <message>
        <source>Bestehender Code</source>
        <translation>Bestehender Code</translation>
    </message>
    <message>
        <source>Code falsch</source>
        <translation>Code falsch</translation>
    </message>
    <message>
        <source>Code gesperrt</source>
        <translation>Code gesperrt</translation>
    </message>
    <message>
        <source>Code richtig</source>
        <translation>Code richtig</translation>
    </message>
    <message>
        <source>Keine
Freigabe</source>
        <translation>Keine
Freigabe</translation>
    </message>
    <message>
        <source>Neuer Code</source>
        <translation>Neuer Code</translation>
    </message>
    <message>
        <source>Neuer Code
gespeichert</source>
        <translation>Neuer Code
gespeichert</translation>
    </message>
    <message>
        <source>Neuer Code gespeichert</source>
        <translation>Neuer Code gespeichert</translation>
    </message>
    <message>
        <source>Neuer Code wiederholen</source>
        <translation>Neuer Code wiederholen</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
</context>
</TS>
