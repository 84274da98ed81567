<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Logic_Control_Ekey</name>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>ID Terminal</source>
        <translation>ID терминала</translation>
    </message>
    <message>
        <source>ID Relais</source>
        <translation>ID реле</translation>
    </message>
    <message>
        <source>ID Benutzer</source>
        <translation>ID пользователя</translation>
    </message>
    <message>
        <source>ID Person</source>
        <translation>ID персоны</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Палец</translation>
    </message>
    <message>
        <source>GUID Puls*</source>
        <translation>GUID импульс*</translation>
    </message>
    <message>
        <source>GUID*</source>
        <translation>GUID*</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Puls*</source>
        <translation>Импульс*</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Ekey_Aktion_Einfach</name>
    <message>
        <source>GUID Puls*</source>
        <translation>GUID импульс*</translation>
    </message>
    <message>
        <source>GUID*</source>
        <translation>GUID*</translation>
    </message>
    <message>
        <source>Freigabe (optional)</source>
        <translation>Разрешение (необязательно)</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Pulszeit</source>
        <translation>Длительность импульса</translation>
    </message>
    <message>
        <source>Wert ein</source>
        <translation>Значение вкл.</translation>
    </message>
    <message>
        <source>Wert aus</source>
        <translation>Значение выкл.</translation>
    </message>
    <message>
        <source>GUID 0</source>
        <translation>GUID 0</translation>
    </message>
    <message>
        <source>GUID 1</source>
        <translation>GUID 1</translation>
    </message>
    <message>
        <source>GUID 2</source>
        <translation>GUID 2</translation>
    </message>
    <message>
        <source>GUID 3</source>
        <translation>GUID 3</translation>
    </message>
    <message>
        <source>GUID 4</source>
        <translation>GUID 4</translation>
    </message>
    <message>
        <source>GUID 5</source>
        <translation>GUID 5</translation>
    </message>
    <message>
        <source>GUID 6</source>
        <translation>GUID 6</translation>
    </message>
    <message>
        <source>GUID 7</source>
        <translation>GUID 7</translation>
    </message>
    <message>
        <source>GUID 8</source>
        <translation>GUID 8</translation>
    </message>
    <message>
        <source>GUID 9</source>
        <translation>GUID 9</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Keba</name>
    <message>
        <source>Betriebsart*</source>
        <translation>Режим работы*</translation>
    </message>
    <message>
        <source>Freigabe Autom.</source>
        <translation>Разрешение автом.</translation>
    </message>
    <message>
        <source>Ladestrom manuell A</source>
        <translation>Ток зарядки вручную, А</translation>
    </message>
    <message>
        <source>PV Überschuss*</source>
        <translation>Избыток ФЭ*</translation>
    </message>
    <message>
        <source>Fehler 1</source>
        <translation>Ошибка 1</translation>
    </message>
    <message>
        <source>Fehler 2</source>
        <translation>Ошибка 2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Stecker</source>
        <translation>Штекер</translation>
    </message>
    <message>
        <source>Enabls sys</source>
        <translation>Разреш. сист.</translation>
    </message>
    <message>
        <source>Enabls user</source>
        <translation>Разреш. польз.</translation>
    </message>
    <message>
        <source>Strom Max. akt. A</source>
        <translation>Макс. ток текущий, А</translation>
    </message>
    <message>
        <source>Strom akt. Wert %</source>
        <translation>Ток текущий, %</translation>
    </message>
    <message>
        <source>Strom Max. HW A</source>
        <translation>Макс. ток аппаратный, А</translation>
    </message>
    <message>
        <source>Strom Max. UDP A</source>
        <translation>Макс. ток UDP, А</translation>
    </message>
    <message>
        <source>Strom Failsave A</source>
        <translation>Ток аварийного режима, А</translation>
    </message>
    <message>
        <source>Zeit Failsave s</source>
        <translation>Время аварийного режима, с</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Aktuelle Ladezeit s</source>
        <translation>Текущее время зарядки, с</translation>
    </message>
    <message>
        <source>Spannung L1 V</source>
        <translation>Напряжение L1, В</translation>
    </message>
    <message>
        <source>Spannung L2 V</source>
        <translation>Напряжение L2, В</translation>
    </message>
    <message>
        <source>Spannung L3 V</source>
        <translation>Напряжение L3, В</translation>
    </message>
    <message>
        <source>Strom L1 A</source>
        <translation>Ток L1, А</translation>
    </message>
    <message>
        <source>Strom L2 A</source>
        <translation>Ток L2, А</translation>
    </message>
    <message>
        <source>Strom L3 A</source>
        <translation>Ток L3, А</translation>
    </message>
    <message>
        <source>Leistung W</source>
        <translation>Мощность, Вт</translation>
    </message>
    <message>
        <source>Leistungsfaktor</source>
        <translation>Коэффициент мощности</translation>
    </message>
    <message>
        <source>Leistung aktuell Wh</source>
        <translation>Энергия текущая, Вт·ч</translation>
    </message>
    <message>
        <source>Leistung gesamt Wh</source>
        <translation>Энергия всего, Вт·ч</translation>
    </message>
    <message>
        <source>Kommunikationsfehler</source>
        <translation>Ошибка связи</translation>
    </message>
    <message>
        <source>Ladestrom Sollwert</source>
        <translation>Уставка тока зарядки</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Zeit Abfrage</source>
        <translation>Период опроса</translation>
    </message>
    <message>
        <source>Vertärkung P</source>
        <translation>Усиление P</translation>
    </message>
    <message>
        <source>Restenergie</source>
        <translation>Остаточная энергия</translation>
    </message>
    <message>
        <source>Typ Überschuss</source>
        <translation>Тип избытка</translation>
    </message>
    <message>
        <source>Ladestrom Minimum A</source>
        <translation>Минимальный ток зарядки, А</translation>
    </message>
    <message>
        <source>Ladestrom Maximum A</source>
        <translation>Максимальный ток зарядки, А</translation>
    </message>
    <message>
        <source>Debug Level</source>
        <translation>Уровень отладки</translation>
    </message>
    <message>
        <source>Überschuss ist plus</source>
        <translation>Избыток положительный</translation>
    </message>
    <message>
        <source>Überschuss ist minus</source>
        <translation>Избыток отрицательный</translation>
    </message>
    <message>
        <source>Betriebsart(0=AUTO,1=E,2=A)</source>
        <translation>Режим работы (0=АВТО,1=ВКЛ,2=ВЫКЛ)</translation>
    </message>
    <message>
        <source>PV Überschuss</source>
        <translation>Избыток ФЭ</translation>
    </message>
    <message>
        <source>Aktuelle Ladezeit h</source>
        <translation>Текущее время зарядки, ч</translation>
    </message>
    <message>
        <source>PID Sollwert</source>
        <translation>Уставка ПИД</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_WR_Kostal</name>
    <message>
        <source>Freigabe (optional)</source>
        <translation>Разрешение (необязательно)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Gesamtenergie kWh</source>
        <translation>Энергия всего, кВт·ч</translation>
    </message>
    <message>
        <source>Tagesenergie kWh</source>
        <translation>Энергия за день, кВт·ч</translation>
    </message>
    <message>
        <source>PV Leistung W</source>
        <translation>Мощность ФЭ, Вт</translation>
    </message>
    <message>
        <source>AC Leistung W</source>
        <translation>Мощность AC, Вт</translation>
    </message>
    <message>
        <source>L1 Spannung V</source>
        <translation>L1 напряжение, В</translation>
    </message>
    <message>
        <source>L1 Strom A</source>
        <translation>L1 ток, А</translation>
    </message>
    <message>
        <source>L1 Leistung W</source>
        <translation>L1 мощность, Вт</translation>
    </message>
    <message>
        <source>L2 Spannung V</source>
        <translation>L2 напряжение, В</translation>
    </message>
    <message>
        <source>L2 Strom A</source>
        <translation>L2 ток, А</translation>
    </message>
    <message>
        <source>L2 Leistung W</source>
        <translation>L2 мощность, Вт</translation>
    </message>
    <message>
        <source>L3 Spannung V</source>
        <translation>L3 напряжение, В</translation>
    </message>
    <message>
        <source>L3 Strom A</source>
        <translation>L3 ток, А</translation>
    </message>
    <message>
        <source>L3 Leistung W</source>
        <translation>L3 мощность, Вт</translation>
    </message>
    <message>
        <source>Status Wert</source>
        <translation>Значение состояния</translation>
    </message>
    <message>
        <source>Status Störung</source>
        <translation>Состояние неисправности</translation>
    </message>
    <message>
        <source>Status Code</source>
        <translation>Код состояния</translation>
    </message>
    <message>
        <source>String 1 Spannung V</source>
        <translation>Стринг 1: напряжение, В</translation>
    </message>
    <message>
        <source>String 1 Strom A</source>
        <translation>Стринг 1: ток, А</translation>
    </message>
    <message>
        <source>String 1 Leistung</source>
        <translation>Стринг 1: мощность</translation>
    </message>
    <message>
        <source>String 2 Spannung V</source>
        <translation>Стринг 2: напряжение, В</translation>
    </message>
    <message>
        <source>String 2 Strom A</source>
        <translation>Стринг 2: ток, А</translation>
    </message>
    <message>
        <source>String 2 Leistung</source>
        <translation>Стринг 2: мощность</translation>
    </message>
    <message>
        <source>String 3 Spannung V</source>
        <translation>Стринг 3: напряжение, В</translation>
    </message>
    <message>
        <source>String 3 Strom A</source>
        <translation>Стринг 3: ток, А</translation>
    </message>
    <message>
        <source>String 3 Leistung W</source>
        <translation>Стринг 3: мощность, Вт</translation>
    </message>
    <message>
        <source>Verbindungsfehler</source>
        <translation>Ошибка соединения</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Umrichter ID</source>
        <translation>ID инвертора</translation>
    </message>
    <message>
        <source>Intervall s</source>
        <translation>Интервал, с</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Adressen generieren</source>
        <translation>Создать адреса</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
</context>
</TS>
