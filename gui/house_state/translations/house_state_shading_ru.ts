<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Beschattung</name>
    <message>
        <source>A%1 Höhe</source>
        <translation>A%1 высота</translation>
    </message>
    <message>
        <source>A%1 Lamelle</source>
        <translation>A%1 ламели</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Азимут</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Высота солнца</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>План этажа</translation>
    </message>
    <message>
        <source>Grundriss Rotation</source>
        <translation>Поворот плана</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Статус дома</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Beschattung vorhanden. Legen Sie zuerst Logiken vom Typ Beschattung an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Нет логических блоков типа «Затенение». Сначала создайте блоки типа «Затенение», затем свяжите их с элементами управления.</translation>
    </message>
    <message>
        <source>Linie Breite</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>Manuell KZ</source>
        <translation>Вручную кратко</translation>
    </message>
    <message>
        <source>Manuell LZ</source>
        <translation>Вручную долго</translation>
    </message>
    <message>
        <source>Manuell Restzeit</source>
        <translation>Остаток ручного режима</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Raum Istwert</source>
        <translation>Температура помещения</translation>
    </message>
    <message>
        <source>Raum Sollwert</source>
        <translation>Уставка помещения</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Шрифт/линия</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Строка заголовка</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Передний план</translation>
    </message>
    <message>
        <source>Windsicherheit</source>
        <translation>Защита от ветра</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen</name>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Einstellen Automatik</source>
        <translation>Настройка автоматики</translation>
    </message>
    <message>
        <source>Einstellen Beschattung</source>
        <translation>Настройка затенения</translation>
    </message>
    <message>
        <source>Einstellen Gruppe</source>
        <translation>Настройка групп</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Beschattung</name>
    <message>
        <source>Als def.
laden</source>
        <translation>Загрузить
по умолч.</translation>
    </message>
    <message>
        <source>Als def.
speichern</source>
        <translation>Сохранить
по умолч.</translation>
    </message>
    <message>
        <source>Automatiksperre</source>
        <translation>Блокировка автоматики</translation>
    </message>
    <message>
        <source>Dunkel unter:</source>
        <translation>Темно ниже:</translation>
    </message>
    <message>
        <source>Hell über:</source>
        <translation>Светло выше:</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Keine Default Werte gepeichert.</source>
        <translation>Значения по умолчанию не сохранены.</translation>
    </message>
    <message>
        <source>Nachlaufzeit:</source>
        <translation>Время выбега:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Position beschattung</source>
        <translation>Положение при затенении</translation>
    </message>
    <message>
        <source>Position keine Beschattung</source>
        <translation>Положение без затенения</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Температура помещения</translation>
    </message>
    <message>
        <source>Sollwert minus:</source>
        <translation>Уставка минус:</translation>
    </message>
    <message>
        <source>Sollwert plus:</source>
        <translation>Уставка плюс:</translation>
    </message>
    <message>
        <source>Sollwert:</source>
        <translation>Уставка:</translation>
    </message>
    <message>
        <source>Sonnenhöhe</source>
        <translation>Высота солнца</translation>
    </message>
    <message>
        <source>Sonnenwinkel</source>
        <translation>Угол солнца</translation>
    </message>
    <message>
        <source>Verzögerungszeit:</source>
        <translation>Задержка:</translation>
    </message>
    <message>
        <source>Winkel:</source>
        <translation>Угол:</translation>
    </message>
    <message>
        <source>bis:</source>
        <translation>до:</translation>
    </message>
    <message>
        <source>freigegeben</source>
        <translation>разрешено</translation>
    </message>
    <message>
        <source>gesperrt</source>
        <translation>заблокировано</translation>
    </message>
    <message>
        <source>von:</source>
        <translation>от:</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Gruppe</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_Beschattung_Popup_Einstellen_Test</name>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Beschattung aktiv</source>
        <translation>Затенение включено</translation>
    </message>
    <message>
        <source>Beschattung inaktiv</source>
        <translation>Затенение выключено</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
</context>
</TS>
