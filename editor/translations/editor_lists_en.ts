<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CZT_Dlg_GUI_New_Control</name>
    <message>
        <source>Neues Element</source>
        <translation>New element</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Smartphone optimiert dunkel</source>
        <translation>Smartphone optimised dark</translation>
    </message>
    <message>
        <source>Smartphone optimiert Hausstatus</source>
        <translation>Smartphone optimised house state</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Bedienung</source>
        <translation>Operation</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_LOGIC_New_Control</name>
    <message>
        <source>Neues Bedienelement</source>
        <translation>New block</translation>
    </message>
    <message>
        <source>Heizungssteuerung</source>
        <translation>Heating control</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Bitlogiken</source>
        <translation>Bit logic</translation>
    </message>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Sequence control</translation>
    </message>
    <message>
        <source>Zeiten</source>
        <translation>Timers</translation>
    </message>
    <message>
        <source>Berechnungen</source>
        <translation>Calculations</translation>
    </message>
    <message>
        <source>Vergleicher</source>
        <translation>Comparators</translation>
    </message>
    <message>
        <source>Regelung/Heizung</source>
        <translation>Control/heating</translation>
    </message>
    <message>
        <source>Meldesystem</source>
        <translation>Alarm system</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Counters</translation>
    </message>
    <message>
        <source>Energie</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>Funktionen/Geräte</source>
        <translation>Functions/devices</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>House state</translation>
    </message>
    <message>
        <source>Diese Logiken können mit Bedienelementen in der Visualisierung Design Hell verknüpft werden.</source>
        <translation>These blocks can be linked to controls of the visualisation design Light.</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Gui_Select_Control</name>
    <message>
        <source>Auswahl</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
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
        <translation>Order. Move control up</translation>
    </message>
    <message>
        <source>Reihenfolge. Bedienelement nach unten verschieben</source>
        <translation>Order. Move control down</translation>
    </message>
</context>
</TS>
