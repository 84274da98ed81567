<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CZT_Dlg_GUI_New_Control</name>
    <message>
        <source>Neues Element</source>
        <translation>Neues Element</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Smartphone optimiert dunkel</source>
        <translation>Smartphone optimiert dunkel</translation>
    </message>
    <message>
        <source>Smartphone optimiert Hausstatus</source>
        <translation>Smartphone optimiert Hausstatus</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Bedienung</source>
        <translation>Bedienung</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_LOGIC_New_Control</name>
    <message>
        <source>Neues Bedienelement</source>
        <translation>Neues Bedienelement</translation>
    </message>
    <message>
        <source>Heizungssteuerung</source>
        <translation>Heizungssteuerung</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Bitlogiken</source>
        <translation>Bitlogiken</translation>
    </message>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Ablaufsteuerung</translation>
    </message>
    <message>
        <source>Zeiten</source>
        <translation>Zeiten</translation>
    </message>
    <message>
        <source>Berechnungen</source>
        <translation>Berechnungen</translation>
    </message>
    <message>
        <source>Vergleicher</source>
        <translation>Vergleicher</translation>
    </message>
    <message>
        <source>Regelung/Heizung</source>
        <translation>Regelung/Heizung</translation>
    </message>
    <message>
        <source>Meldesystem</source>
        <translation>Meldesystem</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Energie</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Funktionen/Geräte</source>
        <translation>Funktionen/Geräte</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Hausstatus</translation>
    </message>
    <message>
        <source>Diese Logiken können mit Bedienelementen in der Visualisierung Design Hell verknüpft werden.</source>
        <translation>Diese Logiken können mit Bedienelementen in der Visualisierung Design Hell verknüpft werden.</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Gui_Select_Control</name>
    <message>
        <source>Auswahl</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reihenfolge. Bedienelement nach oben verschieben</source>
        <translation>Reihenfolge. Bedienelement nach oben verschieben</translation>
    </message>
    <message>
        <source>Reihenfolge. Bedienelement nach unten verschieben</source>
        <translation>Reihenfolge. Bedienelement nach unten verschieben</translation>
    </message>
</context>
</TS>
